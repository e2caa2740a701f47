/*
 * Drives a RemoteConfigClient against a local server, a refused port and the bundled file, and
 * checks which values, status and origin each fetch leaves behind. The fixture holds the engine, a
 * temporary data folder and the log capture; MakeClient builds clients on them, and Fetch starts a
 * request and runs frames until the completion event arrives, since results are delivered from the
 * frame loop. Clients made through MakeClient in one test share a data folder, so a later one can
 * read the cache or installation id an earlier one wrote. Such files have to be flushed before a
 * test inspects them on disk.
 */
#include "sdk/remoteconfig/RemoteConfigClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrivateFileWriter.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>
#include "tests/support/LocalServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace sdk {
namespace {

using engine::LogLevel;

struct NoAttributes {};

using ::test::LocalServer;

// The answers the configuration server is switched between per test.
LocalServer::Answer Good() {
    // One value each of the kinds bool, int and string. The tests for failed fetches and the cache
    // look for these same values afterwards, so a change here reaches them too.
    return {200, R"({"EnableAds": true, "TrashCountNumber": 5, "Banner_AD_ID": "unit-1"})"};
}
LocalServer::Answer Typed() {
    // Each value probes one conversion: 1.5 where a bool was held, an array, 4294967296 (two to
    // the 32nd, too large for 32 bits), and 3.0, which is written as a fraction but whole. The
    // count goes from 5 to 7 to show that good values beside bad ones still apply.
    return {200, R"({"EnableAds": 1.5, "Play": [true], "TrashCountNumber": 7,
                     "Huge": 4294967296, "Whole": 3.0})"};
}
LocalServer::Answer ServerError() { return {500, ""}; }
LocalServer::Answer NotJson() { return {200, "<html>maintenance</html>"}; }
LocalServer::Answer NotObject() { return {200, "[1, 2]"}; }
LocalServer::Answer Hang() { return {200, "", true}; }

// A port on 127.0.0.1 that is bound but never listens, so connecting is refused for sure.
class RefusingPort {
public:
    // Binding to port zero reserves a free port for as long as the object lives, so no other
    // program can start listening there during the test. The object therefore has to outlive the
    // fetch.
    RefusingPort() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/config"; }

private:
    int fd;
    int port = 0;
};

class RemoteConfigFixture : public ::testing::Test {
protected:
    std::unique_ptr<RemoteConfigClient> MakeClient(std::string url, float timeoutSeconds = 2.0f) {
        RemoteConfigSettings settings;
        settings.url = std::move(url);
        settings.timeoutSeconds = timeoutSeconds;
        // The data goes into a subfolder of the temporary folder, and an address without a scheme
        // is looked up below the assets folder.
        return std::make_unique<RemoteConfigClient>(engine, settings, dataDir.Path() / "data",
                                                    std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets");
    }

    // Fetches and runs frames until completion is told; real threads, so bounded by the wall clock.
    std::optional<ConfigResponse> Fetch(RemoteConfigClient& client) {
        // Empty when no completion came within 5 s, which is why callers assert the result before
        // using it.
        std::optional<ConfigResponse> reported;
        const engine::ListenerId id =
            client.fetchCompleted.AddListener([&](const ConfigResponse& response) { reported = response; });
        client.FetchConfigs(NoAttributes{}, NoAttributes{});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine.Frame(engine::Engine::kHeadlessFrameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The listener writes to a local variable by reference, so it must be gone before this
        // method returns; a later fetch on the same client would otherwise write to a dead stack
        // frame.
        client.fetchCompleted.RemoveListener(id);
        return reported;
    }

    engine::Engine engine;
    engine::test::TempDir dataDir;
    engine::LogCapture capture;
};

TEST_F(RemoteConfigFixture, FetchAppliesTypedValuesAndCachesThemPrivately) {
    LocalServer server(Good());
    auto client = MakeClient(server.Url());
    EXPECT_FALSE(client->appConfig().GetBool("EnableAds")) << "nothing before a fetch";

    std::optional<ConfigResponse> response = Fetch(*client);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, ConfigRequestStatus::Success);
    EXPECT_EQ(response->requestOrigin, ConfigOrigin::Remote);
    const RuntimeConfig& config = client->appConfig();
    EXPECT_TRUE(config.GetBool("EnableAds"));
    EXPECT_EQ(config.GetInt("TrashCountNumber"), 5);
    EXPECT_EQ(config.GetString("Banner_AD_ID"), "unit-1");
    EXPECT_EQ(config.GetInt("RewardAdAfterSeconds", 9), 9) << "a missing key reads as the caller's default";
    // The key exists but holds a bool. The read gives the caller's 4 instead of turning true into
    // 1, and leaves a warning in the log.
    EXPECT_EQ(config.GetInt("EnableAds", 4), 4) << "another kind reads as the default";
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "'EnableAds' holds a bool, not an int"));

    // The cache file is written through the private file writer, so pending writes are flushed
    // before stat looks for it.
    engine::PrivateFileWriter::Current().Flush();
    struct stat info {};
    ASSERT_EQ(stat((dataDir.Path() / "data" / "remote_config_cache.json").c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RemoteConfigFixture, CompletionIsDeliveredOnTheMainThreadFromTheFrameLoop) {
    LocalServer server(Good());
    auto client = MakeClient(server.Url());
    std::optional<std::thread::id> deliveredOn;
    client->fetchCompleted.AddListener([&](const ConfigResponse&) { deliveredOn = std::this_thread::get_id(); });
    client->FetchConfigs(NoAttributes{}, NoAttributes{});
    // The worker finishes in this time, but without a frame nothing is delivered.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(deliveredOn);
    // A single frame is enough, because the answer has been waiting since the worker finished.
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    ASSERT_TRUE(deliveredOn);
    EXPECT_EQ(*deliveredOn, std::this_thread::get_id());
}

TEST_F(RemoteConfigFixture, FailedFetchWarnsKeepsPreviousValuesAndStillCompletes) {
    struct Case { LocalServer::Answer answer; const char* warning; };
    for (const auto& [answer, warning] : {Case{ServerError(), "HTTP 500"},
                                          {NotJson(), "the answer is not JSON"},
                                          {NotObject(), "JSON but not an object"},
                                          {Hang(), "timed out"}}) {
        // Every case begins with a successful fetch, so there are values a failure could wrongly
        // clear.
        LocalServer server(Good());
        // The short timeout keeps the hanging case within the 2 s checked below.
        auto client = MakeClient(server.Url(), 0.3f);
        ASSERT_TRUE(Fetch(*client));
        server.SetAnswer(answer);
        // Drops what the first fetch logged, so the expected warning can only come from the
        // failing one.
        capture.Clear();

        const auto started = std::chrono::steady_clock::now();
        std::optional<ConfigResponse> response = Fetch(*client);
        ASSERT_TRUE(response) << warning;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << warning;
        EXPECT_EQ(response->status, ConfigRequestStatus::Failed) << warning;
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, warning)) << warning;
        EXPECT_TRUE(client->appConfig().GetBool("EnableAds")) << warning;
        EXPECT_EQ(client->appConfig().GetInt("TrashCountNumber"), 5) << warning;
    }
}

TEST_F(RemoteConfigFixture, WronglyTypedValuesKeepTheirPreviousValue) {
    LocalServer server(Good());
    auto client = MakeClient(server.Url());
    ASSERT_TRUE(Fetch(*client));
    server.SetAnswer(Typed());

    std::optional<ConfigResponse> response = Fetch(*client);
    ASSERT_TRUE(response);
    // A value of the wrong kind is refused key by key and does not fail the fetch as a whole.
    EXPECT_EQ(response->status, ConfigRequestStatus::Success);
    const RuntimeConfig& config = client->appConfig();
    EXPECT_TRUE(config.GetBool("EnableAds")) << "1.5 is not a bool";
    // Unlike EnableAds, this key had no earlier value to keep, so after the refusal it is simply
    // absent.
    EXPECT_FALSE(config.HasKey("Play"));
    EXPECT_FALSE(config.HasKey("Huge")) << "does not fit 32 bits";
    EXPECT_EQ(config.GetInt("Whole"), 3);
    EXPECT_EQ(config.GetInt("TrashCountNumber"), 7);
    for (const char* key : {"'EnableAds'", "'Play'", "'Huge'"})
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, std::string(key) + " has a value of the wrong type"))
            << key;
}

TEST_F(RemoteConfigFixture, RefusedConnectionStartsFromTheCachedConfigurationOnce) {
    {
        // The block ends the server and the first client before the second is made, so the cache
        // on disk is all that links the two.
        LocalServer server(Good());
        auto online = MakeClient(server.Url());
        ASSERT_TRUE(Fetch(*online));
    }
    RefusingPort refusing;
    auto offline = MakeClient(refusing.Url());
    std::optional<ConfigResponse> response = Fetch(*offline);
    ASSERT_TRUE(response);
    // The network failed, yet the fetch counts as a success because the cache supplied values; the
    // origin is what tells the two cases apart.
    EXPECT_EQ(response->requestOrigin, ConfigOrigin::Cached);
    EXPECT_EQ(response->status, ConfigRequestStatus::Success);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "could not connect"));
    EXPECT_TRUE(offline->appConfig().GetBool("EnableAds"));
    EXPECT_EQ(offline->appConfig().GetString("Banner_AD_ID"), "unit-1");

    // The cache stands in for values this run never had; a second failure just keeps them.
    response = Fetch(*offline);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, ConfigRequestStatus::Failed);
    EXPECT_EQ(offline->appConfig().GetInt("TrashCountNumber"), 5);
}

TEST_F(RemoteConfigFixture, RefusedConnectionWithoutCacheReportsDefaults) {
    RefusingPort refusing;
    auto client = MakeClient(refusing.Url());
    std::optional<ConfigResponse> response = Fetch(*client);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, ConfigRequestStatus::Failed);
    // The temporary folder holds no cache here, so the client has nothing to fall back on and
    // stays empty.
    EXPECT_EQ(response->requestOrigin, ConfigOrigin::Default);
    EXPECT_TRUE(client->appConfig().IsEmpty());
}

TEST_F(RemoteConfigFixture, OfflineDeviceFailsNetworkFetchesAtOnceButReadsFiles) {
    RemoteConfigSettings settings;
    settings.offline = true;
    settings.url = "http://127.0.0.1:9/config";
    RemoteConfigClient client(engine, settings, dataDir.Path(), {});
    EXPECT_FALSE(client.IsConnected());
    std::optional<ConfigResponse> response = Fetch(client);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, ConfigRequestStatus::Failed);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "no network connection"));

    // Only the address changes and offline stays set, so the second client shows that a file path
    // does not depend on the network.
    settings.url = "config/remote_config.json";
    RemoteConfigClient bundled(engine, settings, dataDir.Path(), std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets");
    response = Fetch(bundled);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, ConfigRequestStatus::Success);
}

TEST_F(RemoteConfigFixture, BundledConfigurationServesFromAFilePath) {
    auto client = MakeClient("config/remote_config.json");
    std::optional<ConfigResponse> response = Fetch(*client);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, ConfigRequestStatus::Success);
    EXPECT_TRUE(client->appConfig().HasKey("EnableAds"));
    // A value of the wrong kind would log a warning, so a count of zero means the whole bundled
    // file was accepted.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << "every bundled value has a kind the game reads";
}

TEST_F(RemoteConfigFixture, SignInNeedsServicesAndKeepsOnePrivateInstallationId) {
    // Tasks complete from the frame loop, so frames have to run while waiting. The limit of ten
    // makes a task that never completes return false instead of hanging the test.
    auto run = [&](const AsyncTask& task) {
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) engine.Frame(engine::Engine::kHeadlessFrameTime);
        return task.IsCompleted();
    };
    std::string firstId;
    {
        auto client = MakeClient("config/remote_config.json");
        // Signing in before the services are initialised still gives a task that completes, but as
        // faulted, so a caller waiting on it is not left hanging.
        AsyncTask early = client->SignInAnonymouslyAsync();
        ASSERT_TRUE(run(early));
        EXPECT_TRUE(early.IsFaulted());

        ASSERT_TRUE(run(client->InitializeServicesAsync()));
        AsyncTask signIn = client->SignInAnonymouslyAsync();
        EXPECT_FALSE(signIn.IsCompleted()) << "completes from the frame loop";
        ASSERT_TRUE(run(signIn));
        EXPECT_FALSE(signIn.IsFaulted()) << signIn.Error();
        EXPECT_TRUE(client->IsSignedIn());
        firstId = client->PlayerId();
        EXPECT_EQ(firstId.size(), 32u);
    }
    // The id file has to be on disk both for the permission check and for the second client, which
    // reads it back.
    engine::PrivateFileWriter::Current().Flush();
    struct stat info {};
    ASSERT_EQ(stat((dataDir.Path() / "data" / "installation_id").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    auto again = MakeClient("config/remote_config.json");
    ASSERT_TRUE(run(again->InitializeServicesAsync()));
    ASSERT_TRUE(run(again->SignInAnonymouslyAsync()));
    // The second client shares nothing with the first but the data folder, so an equal id must
    // have come from the file.
    EXPECT_EQ(again->PlayerId(), firstId);
    // The capture covers both clients, so this checks that the id was logged neither when it was
    // made nor when it was read again.
    for (const engine::LogLine& line : capture.Lines()) EXPECT_EQ(line.text.find(firstId), std::string::npos);
}

TEST_F(RemoteConfigFixture, ServicesErrorFaultsInitialisation) {
    RemoteConfigSettings settings;
    settings.servicesError = "Services unavailable";
    RemoteConfigClient client(engine, settings, dataDir.Path(), {});
    AsyncTask task = client.InitializeServicesAsync();
    // The configured error reaches the task through the frame loop, like a success would, and one
    // frame is enough.
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.Error(), "Services unavailable");
    EXPECT_FALSE(client.ServicesInitialized());
}

}  // namespace
}  // namespace sdk

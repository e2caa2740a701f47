// The fetch against servers that misbehave on purpose: a local server that answers as slowly or as
// much as a test asks, so only the fetch's own bounds can end it.
#include "sdk/remoteconfig/ConfigFetch.h"
#include "sdk/remoteconfig/ConfigAddress.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/data/TempDir.h"
#include "tests/support/FixedNameLookup.h"
#include "tests/support/HeldNameLookups.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sdk {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using ::test::LocalServer;

constexpr const char* kGoodBody = R"({"EnableAds": true})";

std::string Answer(const std::string& headers, const std::string& body) {
    return "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + body;
}

ConfigFetchResult FetchWithin(const std::string& url, float timeoutSeconds, Clock::duration& took) {
    const auto started = Clock::now();
    ConfigFetchResult result = FetchConfigText({url, {}, timeoutSeconds, false, nullptr});
    took = Clock::now() - started;
    return result;
}

TEST(ConfigFetch, EndsByItsTimeoutHoweverSlowlyOrMuchTheServerAnswers) {
    const std::string full = Answer("Content-Length: 19\r\n", kGoodBody);
    struct Case {
        const char* server;
        std::function<void(LocalServer&, const LocalServer::Send&)> answer;
        const char* failure;
    };
    const Case cases[] = {
        {"a byte at a time",
         [&](LocalServer& server, const LocalServer::Send& send) {
             for (char c : full)
                 if (!send(std::string(1, c)) || !server.Pause(100ms)) return;
         },
         "timed out after 0.6 s"},
        {"a header at a time",
         [](LocalServer& server, const LocalServer::Send& send) {
             if (!send("HTTP/1.1 200 OK\r\n")) return;
             for (int i = 0; send("X-Slow-" + std::to_string(i) + ": 1\r\n") && server.Pause(100ms); ++i) {}
         },
         "timed out after 0.6 s"},
        {"200,000 headers",
         [](LocalServer&, const LocalServer::Send& send) {
             std::string headers = "HTTP/1.1 200 OK\r\n";
             for (int i = 0; i < 200000; ++i) headers += "X-" + std::to_string(i) + ": 1\r\n";
             send(headers + "\r\n" + kGoodBody);
         },
         "more headers than a configuration needs"},
        {"one endless header line",
         [](LocalServer&, const LocalServer::Send& send) {
             send("HTTP/1.1 200 OK\r\nX-Long: " + std::string(1 << 20, 'a'));
         },
         "header line too long"},
        {"a huge announced body",
         [](LocalServer&, const LocalServer::Send& send) {
             if (!send("HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n")) return;
             for (std::string block(1 << 16, 'x'); send(block);) {}
         },
         "larger than a configuration can be"},
        {"a huge body until close",
         [](LocalServer&, const LocalServer::Send& send) {
             if (!send("HTTP/1.1 200 OK\r\n\r\n")) return;
             for (std::string block(1 << 16, 'x'); send(block);) {}
         },
         "larger than a configuration can be"},
        {"huge chunks",
         [](LocalServer&, const LocalServer::Send& send) {
             if (!send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
             for (std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n"; send(chunk);) {}
         },
         "larger than a configuration can be"},
    };
    for (const Case& bad : cases) {
        LocalServer server([&](const LocalServer::Send& send) { bad.answer(server, send); });
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(server.Url(), 0.6f, took);
        EXPECT_FALSE(result.ok) << bad.server;
        EXPECT_NE(result.failure.find(bad.failure), std::string::npos) << bad.server << ": " << result.failure;
        EXPECT_LT(took, 3s) << bad.server;
    }
}

TEST(ConfigFetch, ReadsEveryWayAnAnswerMayEnd) {
    struct Case {
        const char* server;
        std::string answer;
    };
    const Case cases[] = {
        {"length", Answer("Content-Length: 19\r\n", kGoodBody)},
        {"the same length twice", Answer("Content-Length: 19\r\nContent-Length: 19\r\n", kGoodBody)},
        {"close", Answer("", kGoodBody)},
        {"chunks", Answer("Transfer-Encoding: chunked\r\n", "a\r\n{\"EnableAd\r\n9\r\ns\": true}\r\n0\r\n\r\n")},
        {"interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + Answer("content-length: 19\r\n", kGoodBody)},
    };
    for (const Case& good : cases) {
        LocalServer server([&](const LocalServer::Send& send) { send(good.answer); });
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(server.Url(), 2, took);
        EXPECT_TRUE(result.ok) << good.server << ": " << result.failure;
        EXPECT_EQ(result.body, kGoodBody) << good.server;
        EXPECT_EQ(result.httpStatus, 200) << good.server;
    }
}

TEST(ConfigFetch, FollowsARedirectOnTheSameServer) {
    int requests = 0;
    LocalServer server([&](const LocalServer::Send& send) {
        send(++requests == 1 ? "HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 0\r\n\r\n"
                             : Answer("Content-Length: 19\r\n", kGoodBody));
    });
    Clock::duration took{};
    const ConfigFetchResult result = FetchWithin(server.Url(), 2, took);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body, kGoodBody);
    EXPECT_EQ(requests, 2);
}

TEST(ConfigFetch, SecureFetchFromAServerThatIsNoneFailsInTime) {
    struct Case {
        const char* server;
        std::function<void(LocalServer&, const LocalServer::Send&)> answer;
        const char* failure;
    };
    const Case cases[] = {
        {"plain HTTP", [](LocalServer&, const LocalServer::Send& send) { send(Answer("", kGoodBody)); },
         "secure connection failed"},
        {"silence", [](LocalServer& server, const LocalServer::Send&) { server.Pause(5s); }, "timed out"},
    };
    for (const Case& bad : cases) {
        // A TLS greeting has no blank line to wait for.
        LocalServer server([&](const LocalServer::Send& send) { bad.answer(server, send); }, false);
        std::string url = server.Url();
        url.replace(0, 4, "https");
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(url, 0.6f, took);
        EXPECT_FALSE(result.ok) << bad.server;
        EXPECT_NE(result.failure.find(bad.failure), std::string::npos) << bad.server << ": " << result.failure;
        EXPECT_LT(took, 3s) << bad.server;
    }
}

TEST(ConfigFetch, RefusesAnAnswerThatSaysTwoThingsAtOnce) {
    struct Case {
        const char* server;
        std::string answer;
        const char* failure;
    };
    const Case cases[] = {
        {"a CR inside the redirect's Location",
         "HTTP/1.1 302 Found\r\nLocation: /moved\rX-Injected: yes\r\nContent-Length: 0\r\n\r\n",
         "a header with a carriage return inside"},
        {"two different lengths", Answer("Content-Length: 19\r\nContent-Length: 5\r\n", kGoodBody),
         "two different lengths"},
    };
    for (const Case& bad : cases) {
        LocalServer server([&](const LocalServer::Send& send) { send(bad.answer); });
        Clock::duration took{};
        const ConfigFetchResult result = FetchWithin(server.Url(), 2, took);
        EXPECT_FALSE(result.ok) << bad.server;
        EXPECT_NE(result.failure.find(bad.failure), std::string::npos) << bad.server << ": " << result.failure;
        EXPECT_EQ(server.Requests().size(), 1u) << bad.server << ": nothing of the answer is sent on";
    }
}

TEST(ConfigFetch, EndsByItsDeadlineWhileTheNameLookupHangs) {
    ::test::HeldNameLookups held;
    Clock::duration took{};
    const ConfigFetchResult result =
        FetchWithin(std::string("http://config") + ::test::kHeldNameSuffix + ":8080/config", 0.6f, took);
    EXPECT_EQ(::test::HeldNameLookups::Waiting(), 1) << "the lookup is still hanging";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "timed out after 0.6 s");
    EXPECT_LT(took, 1500ms);
}

// A loopback address that takes no connection: its listener's queue is full and never accepted
// from, so a connect to it hears nothing, as with a host that went down.
class DeadAddress {
public:
    DeadAddress(const char* address, int port) : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, address, &at.sin_addr);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        listen(listener, 0);
        for (int& filler : fillers) {
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&at), sizeof at);
        }
    }
    ~DeadAddress() {
        for (int filler : fillers) close(filler);
        close(listener);
    }

private:
    int listener;
    int fillers[4] = {};
};

TEST(ConfigFetch, ADeadFirstAddressLeavesTimeForTheNext) {
    LocalServer server([](const LocalServer::Send& send) { send(Answer("Content-Length: 19\r\n", kGoodBody)); });
    const DeadAddress dead("127.0.0.2", server.Port());
    const ::test::FixedNameLookup host("config.example.test", {"127.0.0.2", "127.0.0.1"});
    Clock::duration took{};
    const ConfigFetchResult result =
        FetchWithin("http://config.example.test:" + std::to_string(server.Port()) + "/config", 2, took);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body, kGoodBody);
    EXPECT_GT(took, 500ms) << "the first address was tried, and waited for";
}

// One environment variable set (or unset) for a test, as it was afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* variable, const char* value) : name(variable) {
        if (const char* old = std::getenv(variable)) before = old;
        if (value) setenv(variable, value, 1);
        else unsetenv(variable);
    }
    ~ScopedEnvironment() {
        if (before) setenv(name, before->c_str(), 1);
        else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(ConfigFetch, GoesThroughTheSystemsProxy) {
    LocalServer proxy([](const LocalServer::Send& send) { send(Answer("Content-Length: 19\r\n", kGoodBody)); });
    const ScopedEnvironment through("http_proxy", proxy.Origin().c_str());
    const ScopedEnvironment noExceptions("no_proxy", nullptr), noExceptionsUpper("NO_PROXY", nullptr);
    // A name nobody resolves: only the proxy can fetch it.
    Clock::duration took{};
    const ConfigFetchResult result = FetchWithin("http://config.example.test/config", 2, took);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body, kGoodBody);
    ASSERT_EQ(proxy.Requests().size(), 1u);
    EXPECT_TRUE(proxy.Requests()[0].starts_with("GET http://config.example.test/config HTTP/1.1\r\n"))
        << proxy.Requests()[0];
}

TEST(ConfigAddress, NamesWhatMakesAnAddressUnfit) {
    struct Case {
        const char* url;
        const char* problem;  // nullptr: fit
    };
    for (auto [url, problem] : {
             Case{"http://example.test/config.json", nullptr},
             {"https://example.test:8443/c?v=2#top", nullptr},
             {"http://127.0.0.1:9", nullptr},
             {"http://[::1]:8080/c", nullptr},
             {"https://example.test?x", nullptr},
             {"https:///config.json", "has no host"},
             {"http://:80/c", "has no host"},
             {"http://host:99999/", "has a port that is no number from 1 to 65535"},
             {"http://host:x/", "has a port that is no number from 1 to 65535"},
             {"http://user@host/", "carries a user name; the configuration is fetched without one"},
             {"ftp://host/", "is not an http:// or https:// address"},
         }) {
        const std::optional<std::string> found = NetworkAddressProblem(url);
        EXPECT_EQ(found.value_or("fit"), problem ? problem : "fit") << url;
    }
}

TEST(RemoteConfigClientShutdown, QuitDuringASlowFetchWaitsAFractionOfASecond) {
    LocalServer trickle([&](const LocalServer::Send& send) {
        for (int i = 0; send("X") && trickle.Pause(100ms); ++i) {}
    });
    ::test::HeldNameLookups held;
    for (const std::string& url : {trickle.Url(), std::string("http://config") + ::test::kHeldNameSuffix + "/config"}) {
        engine::Engine engine;
        engine::test::TempDir dataDir;
        engine::LogCapture capture;
        auto client = std::make_unique<RemoteConfigClient>(
            engine, RemoteConfigSettings{url, 30.0f, false, "", ""}, dataDir.Path(), std::filesystem::path());
        struct NoAttributes {};
        client->FetchConfigs(NoAttributes{}, NoAttributes{});
        std::this_thread::sleep_for(300ms);  // well into the trickle, or the lookup
        const auto started = Clock::now();
        client.reset();
        EXPECT_LT(Clock::now() - started, kConfigFetchPollSlice + 200ms) << url;
    }
}

}  // namespace
}  // namespace sdk

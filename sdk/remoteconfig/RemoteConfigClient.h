#pragma once
// The remote-configuration kit: a services step, anonymous sign-in, a connectivity check and an
// asynchronous fetch of the game's configuration (a JSON object of key -> bool / int / string).
//
// A fetch runs on a worker thread; its result is queued and applied on the main thread at the
// start of a later frame, where `fetchCompleted` is told. A fetch that fails (timeout, HTTP error,
// text that is not a JSON object) logs a warning and keeps the previous values; on the first
// failure of a run the last good configuration, cached in the data dir, stands in. Completion is
// reported either way.
//
// A fetch ends by its timeout however the network and the server behave, name lookup included
// (ConfigFetch). Destroying the client cancels its fetches and joins their workers, which see the
// cancel within kConfigFetchPollSlice.
//
// One client is current at a time (a service locator, like the preference store); it plugs into
// the engine's frame loop and must be destroyed before that engine.
#include "engine/core/Engine.h"
#include "engine/core/EventSlot.h"
#include "sdk/remoteconfig/AsyncTask.h"
#include "sdk/remoteconfig/ConfigFetch.h"
#include "sdk/remoteconfig/RemoteConfigSettings.h"
#include "sdk/remoteconfig/RuntimeConfig.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk {

// Where the values a fetch reports come from.
enum class ConfigOrigin { Default, Cached, Remote };
enum class ConfigRequestStatus { Success, Failed };

// What a completed fetch reports. The body and headers are those of the answer, when one came.
struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::Failed;
    std::string body;
    std::map<std::string, std::string> headers;
};

class RemoteConfigClient final : public engine::FrameSystem, public engine::Service<RemoteConfigClient> {
public:
    // `dataDir` holds the installation id and the cached configuration; `assetsDir` is where a
    // relative file address starts.
    RemoteConfigClient(engine::Engine& engine, RemoteConfigSettings settings, std::filesystem::path dataDir,
                       std::filesystem::path assetsDir);
    ~RemoteConfigClient() override;
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

    // Current() is the client the game talks to: the one made for a frame loop, while it lives.
    // With none made this logs an error and gives a client
    // that is not attached to a frame loop, so nothing it starts ever completes.
    static std::unique_ptr<RemoteConfigClient> MakeFallback();

    // ---- Connectivity ---------------------------------------------------------------------
    bool IsConnected() const { return !settings.offline; }

    // ---- Services -------------------------------------------------------------------------
    AsyncTask InitializeServicesAsync();
    bool ServicesInitialized() const { return servicesReady; }

    // ---- Anonymous sign-in (needs the services) --------------------------------------------
    bool IsSignedIn() const { return !playerId.empty(); }
    AsyncTask SignInAnonymouslyAsync();
    // The installation id once signed in; empty before.
    const std::string& PlayerId() const { return playerId; }

    // ---- Configuration --------------------------------------------------------------------
    engine::EventSlot<const ConfigResponse&> fetchCompleted;

    // The attribute records let a hosted service choose a variant for this player; a static
    // configuration has only one, so they are taken for the caller's sake and not sent.
    template <typename UserAttributes, typename AppAttributes>
    void FetchConfigs(const UserAttributes&, const AppAttributes&) {
        StartFetch();
    }
    const RuntimeConfig& appConfig() const { return config; }

    // Delivers finished work; the frame loop calls it at the start of each frame.
    void Step(engine::FramePhase phase) override;

private:
    // Where workers leave what they fetched; they are joined before the client goes.
    struct Inbox {
        std::mutex mutex;
        std::vector<ConfigFetchResult> results;
        std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    };

    RemoteConfigClient();  // the detached stand-in of Current()
    void StartFetch();
    void Apply(const ConfigFetchResult& result);
    void StopWorkers();
    bool UseCachedConfig();
    std::filesystem::path CacheFile() const { return dataDir / "remote_config_cache.json"; }

    engine::Engine* engine = nullptr;
    RemoteConfigSettings settings;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;

    bool servicesReady = false;
    std::string playerId;
    RuntimeConfig config;
    bool triedCache = false;

    std::vector<std::function<void()>> nextFrame;  // task completions, main thread only
    Inbox inbox;
    std::vector<std::thread> workers;
    std::optional<Scope> installed;  // last: current from a whole kit until its own teardown
};

}  // namespace sdk

#include "sdk/remoteconfig/RemoteConfigClient.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/JsonRecord.h"
#include "sdk/remoteconfig/InstallationId.h"

#include <fstream>
#include <sstream>

namespace sdk {
namespace {

RemoteConfigClient* current = nullptr;

}  // namespace

RemoteConfigClient::RemoteConfigClient(engine::Engine& engine, RemoteConfigSettings settings,
                                       std::filesystem::path dataDir, std::filesystem::path assetsDir)
    : engine(&engine), settings(std::move(settings)), dataDir(std::move(dataDir)), assetsDir(std::move(assetsDir)) {
    engine.AddSystem(engine::FramePhase::Input, *this);
    current = this;
}

RemoteConfigClient::RemoteConfigClient() = default;

RemoteConfigClient::~RemoteConfigClient() {
    // Each worker is bounded by the fetch timeouts, so this wait is too.
    for (std::thread& worker : workers) worker.join();
    if (engine) engine->RemoveSystem(*this);
    if (current == this) current = nullptr;
}

bool RemoteConfigClient::HasCurrent() { return current != nullptr; }

RemoteConfigClient& RemoteConfigClient::Current() {
    if (current) return *current;
    static RemoteConfigClient detached;
    static bool told = false;
    if (!told) {
        told = true;
        engine::Log::Error("The remote configuration client is not set up; its requests will not complete");
    }
    return detached;
}

AsyncTask RemoteConfigClient::InitializeServicesAsync() {
    AsyncTask task;
    nextFrame.push_back([this, task] {
        if (!settings.servicesError.empty()) {
            task.Complete(settings.servicesError);
            return;
        }
        servicesReady = true;
        task.Complete();
    });
    return task;
}

AsyncTask RemoteConfigClient::SignInAnonymouslyAsync() {
    AsyncTask task;
    nextFrame.push_back([this, task] {
        if (!servicesReady) {
            task.Complete("The services are not initialised");
            return;
        }
        if (!engine::EnsurePrivateDir(dataDir)) {
            task.Complete("The data folder cannot be used");
            return;
        }
        std::optional<std::string> id = LoadOrCreateInstallationId(dataDir / "installation_id");
        if (!id) {
            task.Complete("The installation id cannot be stored");
            return;
        }
        playerId = *id;
        task.Complete();
    });
    return task;
}

void RemoteConfigClient::StartFetch() {
    if (!engine) return;  // detached: nothing would ever deliver the result
    ConfigFetchRequest request{settings.url, assetsDir, settings.timeoutSeconds, settings.offline};
    workers.emplace_back([request, box = inbox] {
        ConfigFetchResult result = FetchConfigText(request);
        std::lock_guard lock(box->mutex);
        box->results.push_back(std::move(result));
    });
}

void RemoteConfigClient::Step(engine::FramePhase) {
    std::vector<std::function<void()>> due;
    due.swap(nextFrame);
    for (auto& call : due) call();

    std::vector<ConfigFetchResult> arrived;
    {
        std::lock_guard lock(inbox->mutex);
        arrived.swap(inbox->results);
    }
    for (const ConfigFetchResult& result : arrived) Apply(result);
}

void RemoteConfigClient::Apply(const ConfigFetchResult& result) {
    ConfigResponse response;
    response.body = result.body;
    response.headers = result.headers;

    std::string failure = result.failure;
    if (result.ok) {
        try {
            engine::Json parsed = engine::Json::parse(result.body);
            if (parsed.is_object()) {
                config.Merge(parsed);
                if (engine::EnsurePrivateDir(dataDir))
                    engine::WritePrivateFile(CacheFile(), engine::DumpJson(config.ToJson(), engine::JsonStyle::Indented));
                response.requestOrigin = ConfigOrigin::Remote;
                response.status = ConfigRequestStatus::Success;
                triedCache = true;  // this run has values of its own now
            } else {
                failure = "the answer is JSON but not an object";
            }
        } catch (const engine::Json::exception&) {
            failure = "the answer is not JSON";
        }
    }
    if (response.status == ConfigRequestStatus::Failed) {
        engine::Log::Warning("Remote config fetch failed: {}; keeping the previous values", failure);
        if (UseCachedConfig()) {
            response.requestOrigin = ConfigOrigin::Cached;
            response.status = ConfigRequestStatus::Success;
        }
    }
    fetchCompleted.Invoke(response);
}

// An offline start has no previous values of its own: the last good configuration stands in.
bool RemoteConfigClient::UseCachedConfig() {
    if (triedCache) return false;
    triedCache = true;
    std::ifstream in(CacheFile(), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<engine::Json> cached = engine::ParseJson(text.str(), "the cached remote configuration");
    if (!cached || !cached->is_object()) return false;
    config.Merge(*cached);
    engine::Log::Info("Remote config served from the cached copy");
    return true;
}

}  // namespace sdk

/*
 * Keeps the remote configuration current by fetching off the game's path and applying results
 * inside Step. StartFetch puts the work on a thread, or hands it to the browser, and the result
 * lands in `inbox`; Step empties the inbox and passes each result to Apply, which merges it,
 * writes the cache file and tells the listeners. The initialise and sign-in calls are queued in
 * `nextFrame` and also run from Step, where sign-in fails unless initialising came first. In a
 * replay the results come from the tape instead of the inbox.
 */
#include "sdk/remoteconfig/RemoteConfigClient.h"

#include "engine/core/Log.h"
#include "engine/core/RunTape.h"
#include "engine/data/DataDir.h"
#include "engine/data/JsonRecord.h"
#include "sdk/remoteconfig/InstallationId.h"

#ifdef __EMSCRIPTEN__
#include "sdk/remoteconfig/BrowserConfigFetch.h"
#include "sdk/remoteconfig/ConfigAddress.h"
#endif

#include <fstream>
#include <sstream>

namespace sdk {
namespace {

// A delivered fetch as a recorded run keeps it: when it came and what came are the network's
// doing, so a replay takes both from the tape instead of asking again.
std::string ToTape(const ConfigFetchResult& result) {
    engine::Json headers = engine::Json::object();
    for (const auto& [name, value] : result.headers) headers[name] = value;
    // With the default handler, dump throws on bytes that are not valid UTF-8, and a server may
    // send such a body. Replacing them keeps the recording going, at the cost of a replayed body
    // that differs in those bytes.
    return engine::Json{{"ok", result.ok}, {"httpStatus", result.httpStatus}, {"body", result.body},
                        {"headers", headers}, {"failure", result.failure}}
        .dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

ConfigFetchResult FromTape(const std::string& data) {
    ConfigFetchResult result;
    // Stands only if the tape entry is no JSON object; after that check the recorded words replace
    // it, and a text field that is missing or of another type reads as empty.
    result.failure = "the recorded answer is unreadable";
    const engine::Json tape = engine::Json::parse(data, nullptr, false);
    if (!tape.is_object()) return result;
    const auto text = [&](const char* key) {
        const auto it = tape.find(key);
        return it != tape.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    result.ok = tape.value("ok", false) == true;
    if (const auto status = tape.find("httpStatus"); status != tape.end() && status->is_number_integer())
        result.httpStatus = status->get<int>();
    result.body = text("body");
    result.failure = text("failure");
    if (const auto headers = tape.find("headers"); headers != tape.end() && headers->is_object())
        for (const auto& [name, value] : headers->items())
            if (value.is_string()) result.headers[name] = value.get<std::string>();
    return result;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(engine::Engine& owner, RemoteConfigSettings given,
                                       std::filesystem::path storeDir, std::filesystem::path assetsRoot)
    : engine(&owner), settings(std::move(given)), dataDir(std::move(storeDir)), assetsDir(std::move(assetsRoot)) {
    owner.AddSystem(engine::FramePhase::Input, *this);
    installed.emplace(*this);
}

RemoteConfigClient::RemoteConfigClient() = default;

RemoteConfigClient::~RemoteConfigClient() {
    // Comes first because each worker holds a pointer to `inbox`, which must outlive them all.
    StopWorkers();
    if (engine) engine->RemoveSystem(*this);
}

void RemoteConfigClient::StopWorkers() {
    // The flag is shared with every request, so it is set before the joins: a running network
    // transfer then gives up at its next poll instead of holding up the join until its deadline.
    inbox.cancelled->store(true);
    for (std::thread& worker : workers) worker.join();
    workers.clear();
}

std::unique_ptr<RemoteConfigClient> RemoteConfigClient::MakeFallback() {
    engine::Log::Error("The remote configuration client is not set up; its requests will not complete");
    // Without an engine this client is not registered for Step, so calls queued in `nextFrame`
    // stay there and StartFetch returns at once.
    return std::unique_ptr<RemoteConfigClient>(new RemoteConfigClient());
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
        // Queued calls run in the order they were made, so initialising and signing in may both be
        // asked for in one frame, provided initialising is asked for first.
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
    if (engine::RunTape::Replaying()) return;  // the tape delivers what the recorded fetch did
    ConfigFetchRequest request{settings.url, assetsDir, settings.timeoutSeconds, settings.offline, inbox.cancelled,
                               settings.trustedCertificates};
#ifdef __EMSCRIPTEN__
    // No threads in the browser: the browser fetches, and files are read from the packed assets.
    const auto deliver = [box = &inbox](ConfigFetchResult result) {
        std::lock_guard lock(box->mutex);
        box->results.push_back(std::move(result));
    };
    if (IsNetworkAddress(request.url) && !request.offline) StartBrowserConfigFetch(request, deliver);
    else deliver(FetchConfigText(request));
    return;
#endif
    // The request is copied, since the thread outlives this call. The lock is taken only once the
    // fetch is over, so Step does not wait on a download.
    workers.emplace_back([request, box = &inbox] {
        ConfigFetchResult result = FetchConfigText(request);
        std::lock_guard lock(box->mutex);
        box->results.push_back(std::move(result));
    });
}

void RemoteConfigClient::Step(engine::FramePhase) {
    std::vector<std::function<void()>> due;
    // Swapped out before running, because a call may queue another one: that goes into the emptied
    // `nextFrame` and runs at the next Step, and the loop's vector stays unchanged.
    due.swap(nextFrame);
    for (auto& call : due) call();

    if (engine::RunTape::Replaying()) {
        while (std::optional<std::string> recorded = engine::RunTape::TakeDue(engine::TapeChannel::RemoteConfig))
            Apply(FromTape(*recorded));
        return;
    }
    std::vector<ConfigFetchResult> arrived;
    {
        std::lock_guard lock(inbox.mutex);
        // Only the swap happens under the lock; Apply writes a file and calls listeners, which
        // would hold up a worker trying to deliver.
        arrived.swap(inbox.results);
    }
    for (const ConfigFetchResult& result : arrived) Apply(result);
}

void RemoteConfigClient::Apply(const ConfigFetchResult& result) {
    // Recorded before the answer is judged, failures included, so that a replay takes the same
    // path through the parsing below.
    if (engine::RunTape::Recording()) engine::RunTape::Record(engine::TapeChannel::RemoteConfig, ToTape(result));
    ConfigResponse response;
    response.body = result.body;
    response.headers = result.headers;

    std::string failure = result.failure;
    if (result.ok) {
        try {
            engine::Json parsed = engine::Json::parse(result.body);
            if (parsed.is_object()) {
                // Reached only with a fully parsed object, so a broken answer leaves the values as
                // they were. The cache is written from `config` after the merge, not from the raw
                // answer.
                config.Merge(parsed);
                if (engine::EnsurePrivateDir(dataDir))
                    engine::WritePrivateFile(CacheFile(), engine::DumpJson(config.ToJson(), engine::JsonStyle::Indented));
                response.requestOrigin = ConfigOrigin::Remote;
                response.status = ConfigRequestStatus::Success;
                // From here on a failed fetch cannot lay the cache file over values fetched in
                // this run.
                triedCache = true;  // this run has values of its own now
            } else {
                failure = "the answer is JSON but not an object";
            }
        } catch (const engine::Json::exception&) {
            failure = "the answer is not JSON";
        }
    }
    // Transport failures, HTTP errors, text that is not JSON and JSON that is no object all end up
    // here, each with its own words in `failure`.
    if (response.status == ConfigRequestStatus::Failed) {
        engine::Log::Warning("Remote config fetch failed: {}; keeping the previous values", failure);
        if (UseCachedConfig()) {
            response.requestOrigin = ConfigOrigin::Cached;
            response.status = ConfigRequestStatus::Success;
        }
    }
    // Runs once for each result, good or bad, and after any merge, so listeners already see the
    // new values in `config`.
    fetchCompleted.Invoke(response);
}

// An offline start has no previous values of its own: the last good configuration stands in.
bool RemoteConfigClient::UseCachedConfig() {
    if (triedCache) return false;
    // Set before the file is opened, so a missing or damaged cache is not tried again. If the
    // first two fetches of a run fail and the cache is good, the first is reported as a success
    // from the cache and the second as failed, though the cached values remain in `config`.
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

/*
 * Fetches the remote configuration once and spreads it over the ads code. StartUp prepares the
 * services, subscribes and fetches; the completion reaches AdsStatus, which unsubscribes and hands
 * the client's configuration to ApplyConfig. That fills the switches other classes read through
 * Switches, updates the façade, and activates or destroys the ad objects. `settled` becomes true
 * on each way out: no client, a failed step, or an applied configuration. Separately, enabling the
 * component starts a delayed check that may raise OnEnableDelayEvent.
 */
#include "game/ads/RemoteConfigManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppOpenAdController.h"
#include "game/ads/GoogleAdMobManager.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view kEnableAds = "EnableAds";

// Destroys a host object, if the scene still has it.
void DestroyHost(const engine::Ref<engine::SceneObject>& host) {
    if (host) engine::Destroy(*host);
}

}  // namespace

const RemoteSwitches& RemoteConfigManager::Switches() {
    static const RemoteSwitches defaults;
    // Callers get a reference to the live values, which ApplyConfig overwrites, so read it at once
    // and do not keep it. Without a manager they get the defaults.
    return instance() ? instance()->values : defaults;
}

void RemoteConfigManager::OnCreate() {
    // A copy that fails to claim the process-wide place starts no fetch of its own.
    if (!ClaimProcessWide()) return;
    StartRoutine(StartUp());
}

engine::Routine RemoteConfigManager::StartUp() {
    // A run without the configuration kit (a tool, a test of another part) plays with ads off.
    if (!sdk::RemoteConfigClient::HasCurrent()) {
        settled = true;
        co_return;
    }
    sdk::RemoteConfigClient& client = sdk::RemoteConfigClient::Current();
    // Without a connection both the services and the sign-in are skipped, and the routine goes
    // straight to the fetch.
    if (client.IsConnected()) {
        const sdk::AsyncTask services = client.InitializeServicesAsync();
        co_await services.UntilCompleted();
        // Completed does not mean succeeded, so the fault is checked after each wait, before the
        // next step relies on it.
        if (services.IsFaulted()) {
            GiveUp("services failed to start", services.Error());
            co_return;
        }
        if (!client.IsSignedIn()) {
            const sdk::AsyncTask signIn = client.SignInAnonymouslyAsync();
            co_await signIn.UntilCompleted();
            if (signIn.IsFaulted()) {
                GiveUp("sign-in failed", signIn.Error());
                co_return;
            }
        }
    }
    // Subscribed before the fetch starts, so even an immediate completion is heard.
    fetchListener = client.fetchCompleted.AddListener([self = engine::Ref<RemoteConfigManager>(this)](
                                                          const sdk::ConfigResponse& response) {
        if (self) self->AdsStatus(response);
    });
    listening = true;
    client.FetchConfigs(UserAttributes{}, AppAttributes{});
}

// Called only before the listener is added, so there is nothing to unsubscribe. The switches keep
// the values they had.
void RemoteConfigManager::GiveUp(std::string_view what, const std::string& error) {
    engine::Log::Warning("Remote config {}: {}; ads stay off", what, error);
    settled = true;
}

void RemoteConfigManager::OnEnable() { StartRoutine(EnableAfterDelay()); }

engine::Routine RemoteConfigManager::EnableAfterDelay() {
    co_await engine::Wait(delayToEnableAds);
    // Asks the client directly and does not wait for `settled`. The check is made once per
    // enabling, with false as the fallback.
    if (sdk::RemoteConfigClient::HasCurrent() && sdk::RemoteConfigClient::Current().appConfig().GetBool(kEnableAds, false)) OnEnableDelayEvent.Invoke();
}

void RemoteConfigManager::OnDestroy() { StopListening(); }

void RemoteConfigManager::StopListening() {
    // Both AdsStatus and OnDestroy come here, so the flag makes the second call do nothing.
    if (!listening) return;
    listening = false;
    // At shutdown the client may have gone first.
    if (sdk::RemoteConfigClient::HasCurrent()) sdk::RemoteConfigClient::Current().fetchCompleted.RemoveListener(fetchListener);
}

void RemoteConfigManager::AdsStatus(const sdk::ConfigResponse&) {
    // There is one fetch per process; a later completion is not ours to apply again.
    StopListening();
    ApplyConfig(sdk::RemoteConfigClient::Current().appConfig());
}

void RemoteConfigManager::ApplyConfig(const sdk::RuntimeConfig& config) {
    const bool adsOn = config.GetBool(kEnableAds, false);
    engine::Log::Info("Fetch {}", adsOn ? "True" : "False");

    // Filled apart and then assigned whole, so a key absent from the new configuration falls back
    // to false or 0 and does not keep an older value.
    RemoteSwitches read;
    for (const RemoteSwitchKey& entry : RemoteSwitchKeys()) {
        // Each table entry holds a pointer to either a bool or an int member; the member's type
        // picks the matching getter at compile time.
        std::visit(
            [&](auto field) {
                using Value = std::remove_reference_t<decltype(read.*field)>;
                if constexpr (std::is_same_v<Value, bool>) read.*field = config.GetBool(entry.key, false);
                else read.*field = config.GetInt(entry.key, 0);
            },
            entry.field);
    }
    values = read;
    settled = true;
    // Done before the check of adsOn, so the façade gets these two flags even when ads are off.
    if (ads_manager) {
        ads_manager->TestAds = values.TestAds;
        ads_manager->isThreeId = values.isThreeId;
    }

    if (!adsOn) {
        DestroyHost(GoogleAdmobAdsManager);
        DestroyHost(AppOpenAdManager);
        return;
    }
    // Remote unit ids replace the façade's only when isThreeId is off; otherwise it keeps the ids
    // it has.
    if (!values.isThreeId && ads_manager) {
        for (const RemoteUnitIdKey& entry : RemoteUnitIdKeys()) (*ads_manager).*entry.field = config.GetString(entry.key, "");
    }
    if (!values.EnableAppOpenAD && googleAdMobManager) engine::Destroy(googleAdMobManager->object());
    if (values.isAdmobEnable) {
        // Comes after the flags and ids are written, so whatever wakes with this object finds them
        // in place.
        if (GoogleAdmobAdsManager) GoogleAdmobAdsManager->SetActive(true);
    } else {
        DestroyHost(GoogleAdmobAdsManager);
    }
}

// Reads numbered keys: "Banner" with a count of 2 asks for "Banner(0)" and "Banner(1)". The list
// has one entry per index, found or not, and is empty for a count of zero or less. Needs a current
// client.
std::vector<std::string> RemoteConfigManager::GetAdsList(std::string_view identifier, int count) const {
    const sdk::RuntimeConfig& config = sdk::RemoteConfigClient::Current().appConfig();
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) list.push_back(config.GetString(fmt::format("{0}({1})", identifier, i), ""));
    return list;
}

// Registers the references, the delay and the event by name; the fetched switches are not among
// them, as they come from the configuration.
void RemoteConfigManager::Reflect() {
    engine::Reflect<RemoteConfigManager>("RemoteConfigManager")
        .Field("googleAdMobManager", &RemoteConfigManager::googleAdMobManager)
        .Field("appOpenAdController", &RemoteConfigManager::appOpenAdController)
        .Field("GoogleAdmobAdsManager", &RemoteConfigManager::GoogleAdmobAdsManager)
        .Field("AppOpenAdManager", &RemoteConfigManager::AppOpenAdManager)
        .Field("ads_manager", &RemoteConfigManager::ads_manager)
        .Field("OnEnableDelayEvent", &RemoteConfigManager::OnEnableDelayEvent)
        .Field("delayToEnableAds", &RemoteConfigManager::delayToEnableAds);
}

}  // namespace game

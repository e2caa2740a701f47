#pragma once
// Fetches the remote configuration once per process and turns it into the ad layer's switches
// (RemoteSwitches): the master switch, the network switches, one switch per placement, the
// format gates and a few numbers, and optionally the ad-unit ids of the façade. It also removes
// or wakes the ad hosts of the scene by what the configuration says.
//
// One manager lives for the whole process; a later scene's manager removes itself before it
// fetches. Until the fetch is applied (or the start-up gave up) every switch holds its default;
// readers that must not act on defaults wait for Settled().
#include "engine/core/Component.h"
#include "game/core/ProcessWide.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ads/RemoteSwitches.h"

#include <string>
#include <string_view>
#include <vector>

namespace sdk {
struct ConfigResponse;
class RuntimeConfig;
}  // namespace sdk

namespace game {

class AdManager;
class AppOpenAdController;
class GoogleAdMobManager;

class RemoteConfigManager final : public ProcessWide<RemoteConfigManager> {
public:
    // Sent with the fetch; a static configuration has one variant for everyone, so both are empty.
    struct UserAttributes {};
    struct AppAttributes {};

    // Set in the scene.
    engine::Ref<GoogleAdMobManager> googleAdMobManager;    // its object goes when app-open ads are off
    engine::Ref<AppOpenAdController> appOpenAdController;  // held for the scene's sake
    engine::Ref<engine::SceneObject> GoogleAdmobAdsManager;  // host of the ad-network lifecycle
    engine::Ref<engine::SceneObject> AppOpenAdManager;       // host of the app-open controller
    engine::Ref<AdManager> ads_manager;                      // gets the test switch, retry switch and unit ids
    engine::EventSlot<> OnEnableDelayEvent;                  // once, delayToEnableAds after enabling, if ads are on
    float delayToEnableAds = 0;                              // seconds

    // The process's switches; all defaults while there is no manager.
    static const RemoteSwitches& Switches();
    // True once the manager has applied a fetch, or gave up trying; from then on the switches hold.
    static bool Settled() { return instance() && instance()->settled; }

    const RemoteSwitches& switches() const { return values; }
    bool isAdsEnable() const { return values.isAdsEnable; }
    bool isAdmobEnable() const { return values.isAdmobEnable; }
    bool isApplovinEnable() const { return values.isApplovinEnable; }

    // `count` strings read under "identifier(0)", "identifier(1)", ..., "" when absent.
    std::vector<std::string> GetAdsList(std::string_view identifier, int count) const;
    // The fetch handler: applies the client's configuration (the response itself is not read).
    void AdsStatus(const sdk::ConfigResponse& response);
    // What the fetch handler does with a configuration, in its read order.
    void ApplyConfig(const sdk::RuntimeConfig& config);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect();

private:
    engine::Routine StartUp();
    // Without a fetch the defaults stand for the rest of the process.
    void GiveUp(std::string_view what, const std::string& error);
    engine::Routine EnableAfterDelay();
    void StopListening();

    RemoteSwitches values;
    bool settled = false;
    bool listening = false;
    std::uint64_t fetchListener = 0;
};

}  // namespace game

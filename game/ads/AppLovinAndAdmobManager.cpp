/*
 * Decides whether an ad request goes through, then hands it to AdManager. Two sources are
 * consulted: isAdmobAdsEnable, a copy taken once the remote configuration has settled, and the
 * other switches, read afresh on each call. Until the copy is taken the flag is false, so early
 * requests end without an ad. The static Request calls look up the live instance first and then
 * follow the same path as the member calls.
 */
#include "game/ads/AppLovinAndAdmobManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/RemoteConfigManager.h"

#include <optional>

namespace game {
namespace {

using Placement = AppLovinAndAdmobManager::InterstitialAdPlacement;

constexpr const char* kEnableAdsFirst = "Please Enable ads From Remote Config ";

// The remote switch of a placement; nothing for a value outside the enum.
std::optional<bool> PlacementSwitch(const RemoteSwitches& remote, Placement placement) {
    // Two switches go by other names than their placements: Complete reads LevelComplete and Home
    // reads HomeScreen.
    switch (placement) {
        case Placement::Play: return remote.Play;
        case Placement::CharacterSelection: return remote.CharacterSelection;
        case Placement::ModeSelection: return remote.ModeSelection;
        case Placement::LevelSelection: return remote.LevelSelection;
        case Placement::Pause: return remote.Pause;
        case Placement::Complete: return remote.LevelComplete;
        case Placement::Failed: return remote.Failed;
        case Placement::Setting: return remote.Setting;
        case Placement::TrashCount: return remote.TrashCount;
        case Placement::InGameInventory: return remote.InGameInventory;
        case Placement::SplashInterstitial: return remote.SplashInterstitial;
        case Placement::NoThanks: return remote.NoThanks;
        case Placement::Home: return remote.HomeScreen;
    }
    // A value such as 13 ends here. The empty result is distinct from a switch that is off:
    // ShowInterstitial logs an error for the first and stays silent for the second.
    return std::nullopt;
}

}  // namespace

void AppLovinAndAdmobManager::RequestInterstitial(InterstitialAdPlacement placement) {
    if (AppLovinAndAdmobManager* policy = instance()) policy->ShowInterstitial(placement);
}

void AppLovinAndAdmobManager::RequestRewardAd() {
    if (AppLovinAndAdmobManager* policy = instance()) policy->ShowRewardAd();
}

void AppLovinAndAdmobManager::OnCreate() { ClaimProcessWide(); }

void AppLovinAndAdmobManager::Start() {
    StartRoutine(TakeSwitches());
}

// Runs once per Start, so a change to these two switches after this point does not reach the
// copies.
engine::Routine AppLovinAndAdmobManager::TakeSwitches() {
    // A snapshot of the settled configuration, not of the defaults a slow fetch would leave.
    co_await engine::WaitUntil(&RemoteConfigManager::Settled);
    isAdmobAdsEnable = RemoteConfigManager::Switches().isAdmobEnable;
    isShopActivationValue = RemoteConfigManager::Switches().ShopActivationValue;
}

// Four conditions must hold: the overall interstitial switch, the AdMob copy, the placement's own
// switch and a live AdManager. If Pause is requested with the first two on but remote.Pause false,
// the request ends quietly at the last line.
void AppLovinAndAdmobManager::ShowInterstitial(InterstitialAdPlacement placement) {
    const RemoteSwitches& remote = RemoteConfigManager::Switches();
    if (!remote.interstitialCheck) return;
    if (!isAdmobAdsEnable) {
        engine::Log::Info(kEnableAdsFirst);
        return;
    }
    const std::optional<bool> open = PlacementSwitch(remote, placement);
    if (!open) {
        engine::Log::Error("interstitialAdPlacement {} is not a placement", static_cast<std::int32_t>(placement));
        return;
    }
    if (*open && AdManager::instance()) AdManager::instance()->Show_AdMob_Interstitial();
}

// Availability is only half the answer: HomeScreenCashReward with its switch on but no ad ready
// gives false, and so does a ready ad with the switch off. GetRewards is refused whatever the
// state.
bool AppLovinAndAdmobManager::RewardChecks(RewardedAdPlacement placement) {
    const RemoteSwitches& remote = RemoteConfigManager::Switches();
    if (!remote.RewardCheck) return false;
    if (!isAdmobAdsEnable) {
        engine::Log::Info("Enable");
        return false;
    }
    const AdManager* facade = AdManager::instance();
    const bool available = facade && facade->rewardCheck();
    switch (placement) {
        case RewardedAdPlacement::GamePlayTimeCashReward: return remote.GamePlayTimeCashReward && available;
        case RewardedAdPlacement::HomeScreenCashReward: return remote.HomeScreenCashReward && available;
        case RewardedAdPlacement::GetRewards: return false;
    }
    return false;
}

// Tests the AdMob copy only; RewardCheck and the placement switches count in RewardChecks, not
// here.
void AppLovinAndAdmobManager::ShowRewardAd() {
    if (!isAdmobAdsEnable) {
        engine::Log::Info(kEnableAdsFirst);
        return;
    }
    if (AdManager::instance()) AdManager::instance()->Show_AdMob_Rewarded();
}

void AppLovinAndAdmobManager::ShowBanner() {
    const RemoteSwitches& remote = RemoteConfigManager::Switches();
    if (!remote.BannerCheckAllApplovinAndAdmob) return;
    engine::Log::Info("BannerCheckAllApplovinAndAdmob ads From Remote Config ");
    // This switch works the other way round from the one above: it has to be off for the banner to
    // be shown.
    if (remote.TwoSmallBannerAppLovinAndAdmob) return;
    engine::Log::Info("TwoSmallBannerAppLovinAndAdmob ads From Remote Config ");
    if (!isAdmobAdsEnable) {
        engine::Log::Info(kEnableAdsFirst);
        return;
    }
    if (AdManager::instance()) AdManager::instance()->Show_AdMob_Banner();
    engine::Log::Info("isAdmobAdsEnable ads From Remote Config ");
}

void AppLovinAndAdmobManager::HideBanner() {
    const RemoteSwitches& remote = RemoteConfigManager::Switches();
    if (remote.BannerCheckAllApplovinAndAdmob && !remote.TwoSmallBannerAppLovinAndAdmob && isAdmobAdsEnable &&
        AdManager::instance())
        AdManager::instance()->Hide_AdMob_Banner();
}

void AppLovinAndAdmobManager::ShowSquare() {
    if (!isAdmobAdsEnable) {
        engine::Log::Info("Please Enable Ads from Remote Config");
        return;
    }
    if (RemoteConfigManager::Switches().SquareBannerCheck && AdManager::instance())
        AdManager::instance()->Show_AdMob_RectangleBanner();
}

// SquareBannerCheck is not tested, so a square banner already up can still be hidden after that
// switch goes off.
void AppLovinAndAdmobManager::HideSquare() {
    if (isAdmobAdsEnable && AdManager::instance()) AdManager::instance()->Hide_AdMob_RectangleBanner();
}

}  // namespace game

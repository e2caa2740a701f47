#pragma once
// The ad placement policy: gameplay and menus name a placement, and the remote switches decide
// whether an ad is shown. It forwards to the ad façade (AdManager). One policy lives for the
// whole process.
#include "engine/core/Component.h"
#include "game/core/ProcessWide.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace game {

class AppLovinAndAdmobManager final : public ProcessWide<AppLovinAndAdmobManager> {
public:
    enum class InterstitialAdPlacement : std::int32_t {
        Play = 0,
        CharacterSelection = 1,
        ModeSelection = 2,
        LevelSelection = 3,
        Pause = 4,
        Complete = 5,
        Failed = 6,
        Setting = 7,
        TrashCount = 8,
        InGameInventory = 9,
        SplashInterstitial = 10,
        NoThanks = 11,
        Home = 12,
    };
    enum class RewardedAdPlacement : std::int32_t { GamePlayTimeCashReward = 0, HomeScreenCashReward = 1, GetRewards = 2 };

    bool rewards = false;                // designer-visible only
    bool isAdmobAdsEnable = false;       // AdMob switch as the remote configuration settled it
    bool isApplovinAdsEnable = false;    // never served
    bool isShopActivationValue = false;  // copied for the shop; nothing reads it yet

    // Shows the interstitial when the placement's switch is on (no pacing at this level).
    void ShowInterstitial(InterstitialAdPlacement placement);
    // Whether a rewarded ad may be offered for the placement now.
    bool RewardChecks(RewardedAdPlacement placement);
    void ShowRewardAd();
    void ShowBanner();
    void HideBanner();
    void ShowSquare();
    void HideSquare();

    // What gameplay and menus call: each asks the live policy, and does nothing while there is none
    // (a scene or a run without the ad layer simply shows no ads).
    static void RequestInterstitial(InterstitialAdPlacement placement);
    static void RequestRewardAd();

    void OnCreate() override;
    void Start() override;

private:
    engine::Routine TakeSwitches();

};

}  // namespace game

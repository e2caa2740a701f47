#pragma once
// The ad placement policy as the menus and screens see it: they name a placement and the policy
// decides whether an ad shows. The policy itself is a process-wide manager of the ad layer that
// derives from this and sets `instance` on creation. Screens call the guarded helpers below, so a
// scene or a run without the ad layer simply shows no ads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdPolicy : public engine::Component {
public:
    enum class InterstitialAdPlacement {
        Play = 0, CharacterSelection = 1, ModeSelection = 2, LevelSelection = 3, Pause = 4, Complete = 5,
        Failed = 6, Setting = 7, TrashCount = 8, InGameInventory = 9, SplashInterstitial = 10, NoThanks = 11, Home = 12,
    };
    enum class RewardedAdPlacement { GamePlayTimeCashReward = 0, HomeScreenCashReward = 1, GetRewards = 2 };

    virtual void ShowInterstitial(InterstitialAdPlacement placement) = 0;
    virtual bool RewardChecks(RewardedAdPlacement placement) = 0;
    virtual void ShowRewardAd() = 0;
    virtual void ShowBanner() = 0;

    // The live policy; empty while the ad layer is missing.
    static inline engine::Ref<AdPolicy> instance;

    // Each does nothing (RewardAvailable: false) without a live policy.
    static void RequestInterstitial(InterstitialAdPlacement placement) {
        if (instance) instance->ShowInterstitial(placement);
    }
    static bool RewardAvailable(RewardedAdPlacement placement) { return instance && instance->RewardChecks(placement); }
    static void RequestRewardAd() {
        if (instance) instance->ShowRewardAd();
    }
    static void RequestBanner() {
        if (instance) instance->ShowBanner();
    }

protected:
    AdPolicy() = default;
};

}  // namespace game

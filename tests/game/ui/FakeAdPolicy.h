#pragma once
// An ad policy that only writes down what it was asked, for the screens' tests.
#include "game/core/AdPolicy.h"

#include <vector>

namespace game::testing {

class FakeAdPolicy final : public AdPolicy {
public:
    std::vector<InterstitialAdPlacement> interstitials;
    int rewardedShown = 0;
    int bannersShown = 0;
    bool rewardAvailable = false;

    void ShowInterstitial(InterstitialAdPlacement placement) override { interstitials.push_back(placement); }
    bool RewardChecks(RewardedAdPlacement) override { return rewardAvailable; }
    void ShowRewardAd() override { ++rewardedShown; }
    void ShowBanner() override { ++bannersShown; }

    void OnCreate() override { instance = this; }
};

}  // namespace game::testing

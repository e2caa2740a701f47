#pragma once
// Pays the reward of a watched rewarded ad, by what the registry's `rewardedState` says it was for.
#include "engine/core/Component.h"

#include <string_view>

namespace game {

class RewardHandler final : public engine::Component {
public:
    // The reward states the game asks rewarded ads for.
    static constexpr std::string_view kSecondsReward = "SecondsReward";       // the in-play offer
    static constexpr std::string_view kHomeScreenReward = "HomeScreenReward";  // the main menu's button
    static constexpr std::string_view kCarUnlockReward = "CarUnlock";    // the car panel's "Watch ad"
    static constexpr std::string_view kHandUnlockReward = "HandUnlock";  // the hand panel's "Watch ad"
    static constexpr int kRewardCoins = 50;

    void GiveReward();

    void OnCreate() override;
};

}  // namespace game

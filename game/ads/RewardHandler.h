#pragma once
// Announces the reward of a watched rewarded ad, by what the registry's `rewardedState` says it
// was for; the wallet and the unlock panels listen and pay it.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"

#include <string>
#include <string_view>

namespace game {

// What a watched rewarded ad earned: the reward state it was asked for, and the coins it pays
// (none for an unlock, which pays with the item).
struct AdReward {
    std::string placement;
    int coins = 0;
};

class RewardHandler final : public engine::Component {
public:
    // The reward states the game asks rewarded ads for.
    static constexpr std::string_view kSecondsReward = "SecondsReward";       // the in-play offer
    static constexpr std::string_view kHomeScreenReward = "HomeScreenReward";  // the main menu's button
    static constexpr std::string_view kCarUnlockReward = "CarUnlock";    // the car panel's "Watch ad"
    static constexpr std::string_view kHandUnlockReward = "HandUnlock";  // the hand panel's "Watch ad"
    static constexpr int kRewardCoins = 50;

    // One slot for the whole process: the wallet outlives scenes and must hear every scene's handler.
    static inline engine::EventSlot<const AdReward&> rewardEarned;

    void GiveReward();

    void OnCreate() override;

    static void Reflect();
};

}  // namespace game

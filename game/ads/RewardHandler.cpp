/*
 * Turns the reward state stored in Game_Controller into one rewardEarned event. An unknown state
 * is logged and announces nothing.
 */
#include "game/ads/RewardHandler.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"

namespace game {

void RewardHandler::OnCreate() { Game_Controller::Instance().rewardHandler = this; }

void RewardHandler::GiveReward() {
    const std::string& state = Game_Controller::Instance().rewardedState;
    const bool unlock = state == kCarUnlockReward || state == kHandUnlockReward;
    if (!unlock && state != kSecondsReward && state != kHomeScreenReward) {
        engine::Log::Info("No valid reward state selected.");
        return;
    }
    // "SecondsReward" is announced with 50 coins and "CarUnlock" with 0, so listeners must tell an
    // unlock by its placement.
    rewardEarned.Invoke(AdReward{state, unlock ? 0 : kRewardCoins});
}

void RewardHandler::Reflect() {
    engine::Reflect<RewardHandler>("RewardHandler").Method("GiveReward", &RewardHandler::GiveReward);
}

}  // namespace game

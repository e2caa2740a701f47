#include "game/ads/RewardHandler.h"

#include "engine/core/Log.h"
#include "game/core/Game_Controller.h"
#include "game/progression/CoinHandler.h"

namespace game {

void RewardHandler::OnCreate() { Game_Controller::Instance().rewardHandler = this; }

void RewardHandler::GiveReward() {
    Game_Controller& registry = Game_Controller::Instance();
    if (registry.rewardedState != kSecondsReward && registry.rewardedState != kHomeScreenReward) {
        engine::Log::Info("No valid reward state selected.");
        return;
    }
    if (registry.coinHandler) registry.coinHandler->AddCoins(kRewardCoins);
}

}  // namespace game

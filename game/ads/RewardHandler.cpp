#include "game/ads/RewardHandler.h"

#include "engine/core/Log.h"
#include "game/core/Game_Controller.h"
#include "game/progression/CharacterSelectionDifferentPos.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/HandSelectionDiffPos.h"

namespace game {

void RewardHandler::OnCreate() { Game_Controller::Instance().rewardHandler = this; }

void RewardHandler::GiveReward() {
    Game_Controller& registry = Game_Controller::Instance();
    // An unlock pays with the item the player watched the ad for.
    if (registry.rewardedState == kCarUnlockReward) {
        if (registry.characterSelectionDifferentPos) registry.characterSelectionDifferentPos->BuyCarThroughAd();
        return;
    }
    if (registry.rewardedState == kHandUnlockReward) {
        if (registry.handSelectionDiffPos) registry.handSelectionDiffPos->BuyHandThroughAd();
        return;
    }
    if (registry.rewardedState != kSecondsReward && registry.rewardedState != kHomeScreenReward) {
        engine::Log::Info("No valid reward state selected.");
        return;
    }
    if (registry.coinHandler) registry.coinHandler->AddCoins(kRewardCoins);
}

}  // namespace game

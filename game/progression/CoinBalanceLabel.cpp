/*
 * Mirrors the wallet's coin balance on a label, once on enable and then through the wallet's
 * change event until disabled.
 */
#include "game/progression/CoinBalanceLabel.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/progression/CoinHandler.h"

#include <string>

namespace game {

void CoinBalanceLabel::OnEnable() {
    wallet = Game_Controller::Instance().coinHandler;
    if (!wallet) {
        engine::Log::Warning("CoinBalanceLabel: no coin wallet in the scene; the balance is not shown");
        return;
    }
    // The event reports only later changes, so the present balance is written first.
    Show(wallet->GetCurrentCoins());
    // The listener captures this, so OnDisable has to remove it using the id kept here.
    listening = wallet->OnCoinChanged.AddListener([this](int coins) { Show(coins); });
}

void CoinBalanceLabel::OnDisable() {
    if (wallet && listening) wallet->OnCoinChanged.RemoveListener(listening);
    listening = 0;
}

void CoinBalanceLabel::Show(int coins) {
    if (balanceText) balanceText->text = std::to_string(coins);
}

void CoinBalanceLabel::Reflect() {
    engine::Reflect<CoinBalanceLabel>("CoinBalanceLabel").Field("balanceText", &CoinBalanceLabel::balanceText);
}

}  // namespace game

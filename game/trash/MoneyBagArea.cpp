/*
 * Reacts to the player entering or leaving the trigger by swinging the lid and moving the bag
 * found through Game_Controller. Other colliders are ignored, and a missing lid or bag skips just
 * its own half. Entering starts the bag first, leaving starts the lid first; both use the same
 * duration for the lid.
 */
#include "game/trash/MoneyBagArea.h"

#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/trash/BagCash.h"
#include "game/trash/BinLid.h"

namespace game {

void MoneyBagArea::OnCreate() { Game_Controller::Instance().moneyBagArea = this; }

void MoneyBagArea::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (auto& bag = Game_Controller::Instance().bagCash) bag->CashOut();
    if (binCap) SwingBinLid(*binCap, openAngle, animationDuration, *this);
}

void MoneyBagArea::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (binCap) SwingBinLid(*binCap, 0, animationDuration, *this);
    if (auto& bag = Game_Controller::Instance().bagCash) bag->CashIn();
}

void MoneyBagArea::Reflect() {
    engine::Reflect<MoneyBagArea>("MoneyBagArea")
        .Field("binCap", &MoneyBagArea::binCap)
        .Field("openAngle", &MoneyBagArea::openAngle)
        .Field("animationDuration", &MoneyBagArea::animationDuration);
}

}  // namespace game

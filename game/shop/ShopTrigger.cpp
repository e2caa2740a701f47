/*
 * Turns the player's entering and leaving the volume into one flag, which Update polls together
 * with the Use control to open the shop.
 */
#include "game/shop/ShopTrigger.h"

#include "engine/core/Engine.h"
#include "engine/input/ControlBindings.h"
#include "game/shop/ShopManager.h"
#include "game/trash/BinLid.h"

namespace game {

void ShopTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other)) SetInRange(true);
}

void ShopTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCollider(other)) SetInRange(false);
}

void ShopTrigger::Update() {
    if (!inRange || !engine::ControlBindings::Down(engine::Control::Use)) return;
    // The shop is looked up only on a key press, and true means a second press never closes it.
    if (auto* shop = engine::Engine::Current().scenes().FindObjectOfType<ShopManager>()) shop->ToggleShop(true);
}

void ShopTrigger::SetInRange(bool state) {
    inRange = state;
    if (interactionPrompt) interactionPrompt->SetActive(state);
}

}  // namespace game

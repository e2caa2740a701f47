/*
 * Registers itself with the game controller on creation, and in Start launches a delayed routine
 * that ends in the same method reflection exposes by name.
 */
#include "game/ui/GreetingsPanel.h"

#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/MainMenuController.h"

namespace game {

void GreetingsPanel::OnCreate() { Game_Controller::Instance().greetingsPanel = this; }

void GreetingsPanel::Start() {
    // Only the key's presence counts, not its value.
    if (!engine::PrefStore::Current().HasKey(keys::FirstTime)) StartRoutine(ShowAfterDelay());
}

engine::Routine GreetingsPanel::ShowAfterDelay() {
    co_await engine::Wait(kDelaySeconds);
    ShowGreetings();
}

void GreetingsPanel::ShowGreetings() {
    // NoOverlay leaves the other panels on, so the menu stays visible beneath.
    if (auto& menu = Game_Controller::Instance().mainMenuController) menu->NoOverlay(kGreetingsState);
    engine::PrefStore::Current().SetInt(keys::FirstTime, 1);
}

void GreetingsPanel::Reflect() {
    engine::Reflect<GreetingsPanel>("GreetingsPanel").Method("ShowGreetings", &GreetingsPanel::ShowGreetings);
}

}  // namespace game

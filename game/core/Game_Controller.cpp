/*
 * Starts each registry with the process-wide managers and reflects by name the three fields the
 * scene sets.
 */
#include "game/core/Game_Controller.h"

#include "engine/data/Reflection.h"
#include "game/core/ProcessWide.h"
#include "sdk/fpc/FirstPersonController.h"

namespace game {

// Filled during construction, so a manager registering later replaces the entry.
Game_Controller::Game_Controller() { ProcessWideManagers::FillRegistry(*this); }

void Game_Controller::Reflect() {
    engine::Reflect<Game_Controller>("Game_Controller")
        .Field("firstPersonController", &Game_Controller::firstPersonController)
        .Field("ref_Time", &Game_Controller::ref_Time)
        .Field("ref_Coins", &Game_Controller::ref_Coins);
}

}  // namespace game

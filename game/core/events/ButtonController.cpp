/*
 * Routes a click to one entry of onClickActions, picked by currentActionIndex. Each enable reloads
 * the index from the preferences, so a value given to SetActionIndex lasts only until the next
 * enable.
 */
#include "game/core/events/ButtonController.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"

namespace game {

// The registry field holds one controller, so the last one created takes it over.
void ButtonController::OnCreate() { Game_Controller::Instance().buttonController = this; }

void ButtonController::OnEnable() {
    currentActionIndex = engine::PrefStore::Current().GetInt(keys::LevelListSelectedLevel, 0);
    engine::Log::Info("Action Index{}", currentActionIndex);
}

void ButtonController::Start() { button = GetComponent<engine::Button>(); }

void ButtonController::OnButtonClick() {
    // The index is not checked when it is read or set, so it is checked here: with three actions,
    // -1 or 3 does nothing.
    if (currentActionIndex >= 0 && currentActionIndex < static_cast<int>(onClickActions.size()))
        onClickActions[currentActionIndex].Invoke();
}

void ButtonController::Reflect() {
    engine::Reflect<ButtonController>("ButtonController")
        .Field("button", &ButtonController::button)
        .Field("onClickActions", &ButtonController::onClickActions)
        .Method("OnButtonClick", &ButtonController::OnButtonClick)
        .Method("SetActionIndex", &ButtonController::SetActionIndex);
}

}  // namespace game

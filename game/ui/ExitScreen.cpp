#include "game/ui/ExitScreen.h"

#include "engine/app/Application.h"
#include "game/core/Game_Controller.h"
#include "game/ui/MainMenuController.h"

namespace game {

void ExitScreen::OnCreate() { Game_Controller::Instance().exitScreen = this; }

void ExitScreen::YesBtn_OnClick() { engine::Application::Quit(); }

void ExitScreen::NoBtn_OnClick() {
    if (auto& menu = Game_Controller::Instance().mainMenuController) menu->Overlay(MainMenuController::kMainMenuState);
}

}  // namespace game

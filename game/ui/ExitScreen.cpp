/*
 * Answers the quit question: yes quits the application, and no asks the main menu, found through
 * Game_Controller, to show its own state again.
 */
#include "game/ui/ExitScreen.h"

#include "engine/app/Application.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "game/core/Game_Controller.h"
#include "game/ui/MainMenuController.h"

namespace game {

void ExitScreen::OnCreate() { Game_Controller::Instance().exitScreen = this; }

void ExitScreen::YesBtn_OnClick() { engine::Application::Quit(); }

void ExitScreen::NoBtn_OnClick() {
    // Without a registered main menu the tap does nothing.
    if (auto& menu = Game_Controller::Instance().mainMenuController) menu->Overlay(MainMenuController::kMainMenuState);
}

void ExitScreen::Reflect() {
    engine::Reflect<ExitScreen>("ExitScreen")
        .Field("yesBtn", &ExitScreen::yesBtn)
        .Field("noBtn", &ExitScreen::noBtn)
        .Method("YesBtn_OnClick", &ExitScreen::YesBtn_OnClick)
        .Method("NoBtn_OnClick", &ExitScreen::NoBtn_OnClick);
}

}  // namespace game

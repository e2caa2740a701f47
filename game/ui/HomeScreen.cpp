/*
 * Registers itself with the game controller and passes banner requests on to the ad manager, if
 * one exists.
 */
#include "game/ui/HomeScreen.h"

#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/core/Game_Controller.h"

namespace game {

void HomeScreen::OnCreate() { Game_Controller::Instance().homeScreen = this; }

void HomeScreen::ShowBanner() {
    if (auto* policy = AppLovinAndAdmobManager::instance()) policy->ShowBanner();
}

}  // namespace game

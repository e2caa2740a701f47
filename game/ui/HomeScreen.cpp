#include "game/ui/HomeScreen.h"

#include "game/core/AdPolicy.h"
#include "game/core/Game_Controller.h"

namespace game {

void HomeScreen::OnCreate() { Game_Controller::Instance().homeScreen = this; }

void HomeScreen::ShowBanner() { AdPolicy::RequestBanner(); }

}  // namespace game

#include "game/core/Game_Controller.h"

#include "game/core/ProcessWide.h"

namespace game {

Game_Controller::Game_Controller() { ProcessWideManagers::FillRegistry(*this); }

}  // namespace game

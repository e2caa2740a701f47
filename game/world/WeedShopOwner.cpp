#include "game/world/WeedShopOwner.h"

#include "game/core/Game_Controller.h"

namespace game {

void WeedShopOwner::OnCreate() { Game_Controller::Instance().weedShopOwner = this; }

void WeedShopOwner::AgentState(bool state) {
    if (agent) agent->SetEnabled(state);
}

}  // namespace game

/*
 * Makes itself reachable through Game_Controller and hands AgentState on to its navigation agent,
 * doing nothing when none is set; Reflect publishes both fields and that method by name.
 */
#include "game/world/WeedShopOwner.h"

#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/world/PatrollingNPC.h"

namespace game {

void WeedShopOwner::OnCreate() { Game_Controller::Instance().weedShopOwner = this; }

void WeedShopOwner::AgentState(bool state) {
    if (agent) agent->SetEnabled(state);
}

void WeedShopOwner::Reflect() {
    engine::Reflect<WeedShopOwner>("WeedShopOwner")
        .Field("agent", &WeedShopOwner::agent)
        .Field("patrollingNPC", &WeedShopOwner::patrollingNPC)
        .Method("AgentState", &WeedShopOwner::AgentState);
}

}  // namespace game

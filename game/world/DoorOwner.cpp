/*
 * Applies the saved agent switch at start, and AgentState changes the switch and then saves it.
 */
#include "game/world/DoorOwner.h"

#include "engine/core/Log.h"
#include "game/core/GameSaveManager.h"

namespace game {

void DoorOwner::LoadState() { SwitchAgent(GameSaveManager::Load(key, OwnerData{}).agentEnabled); }

void DoorOwner::AgentState(bool state) {
    SwitchAgent(state);
    SaveState();
}

// The value is read from the agent, so without one the record says false.
void DoorOwner::SaveState() const { GameSaveManager::Save(key, OwnerData{agent && agent->enabled()}); }

void DoorOwner::SwitchAgent(bool on) const {
    if (agent) agent->SetEnabled(on);
    else engine::Log::Warning("{}: agent is not set; the owner never walks", name());
}

}  // namespace game

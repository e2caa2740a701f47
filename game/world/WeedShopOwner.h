#pragma once
// The shop mode's store keeper: the same two fields as a door owner, nothing saved.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

class PatrollingNPC;

class WeedShopOwner final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<PatrollingNPC> patrollingNPC;

    void OnCreate() override;
    void AgentState(bool state);

    static void Reflect();
};

}  // namespace game

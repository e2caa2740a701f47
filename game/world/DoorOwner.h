#pragma once
// The shape the five owners of the trash mode share: an owner only switches its navigation agent
// on at the door and off inside, and keeps that switch in its own record under its own key.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/world/IOwner.h"

#include <string_view>

namespace game {

class PatrollingNPC;

// The saved form of every owner: {"agentEnabled": …}. Missing, it reads as switched off.
struct OwnerData {
    bool agentEnabled = false;
};
CURBSIDE_RECORD(OwnerData, agentEnabled);

class DoorOwner : public engine::Component, public IOwner {
public:
    // Set in the scene.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<PatrollingNPC> patrollingNPC;  // held for the scene; the owner does not use it

    void Start() override { LoadState(); }

    void LoadState();
    void AgentState(bool state) override;
    void SaveState() const;

    std::string_view saveKey() const { return key; }

    // Every owner shows scene data the fields and calls of this base, under its own name.
    template <typename Owner>
    static void ReflectOwner(const char* name) {
        engine::Reflect<Owner>(name)
            .Field("agent", &Owner::agent)
            .Field("patrollingNPC", &Owner::patrollingNPC)
            .Method("LoadState", &Owner::LoadState)
            .Method("AgentState", &Owner::AgentState)
            .Method("SaveState", &Owner::SaveState);
    }

protected:
    explicit DoorOwner(std::string_view saveKey) : key(saveKey) {}

private:
    void SwitchAgent(bool on) const;

    std::string_view key;
};

}  // namespace game

#pragma once
// Walks its NPC back and forth between two points, stops and turns to the player for a
// conversation and walks on afterwards. Where it was going is saved under "NPCState_" + the
// object's name, so a restarted game continues the same walk (or stands as it stood).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonRecord.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"

#include <string>

namespace game {

class PatrollingNPC final : public engine::Component {
public:
    enum class NPCType { Idle = 0, Patrolling = 1, WeedShopOwner = 2 };

    struct NPCSaveData {
        bool isIdle = false;
        engine::Vector3 resumePosition{0, 0, 0};
        bool resumeGoingToB = true;
        bool colliderEnabled = true;
    };

    // Set in the scene.
    NPCType npcType = NPCType::Patrolling;
    engine::Ref<engine::Transform> pointA;
    engine::Ref<engine::Transform> pointB;
    float idleAfterClick = 5;  // seconds; kept for the scenes

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // Stops and, given a player, turns to face it; the tap target goes off meanwhile.
    void EnterIdle(engine::Transform* playerTransform, bool skipSave);
    void ResumePatrol();
    void ColliderState(bool state);
    void ToggleIdleState(engine::Transform* interactor);

    bool IsIdle() const { return isIdle; }
    bool GoingToB() const { return goingToB; }

    static void Reflect();

private:
    void Restore();
    void BeginPatrol();
    void NextDestination();
    void ToggleNextDestination() { NextDestination(); }
    void FaceMovementDirection();
    engine::Routine FacePlayer(engine::Ref<engine::Transform> player);
    void SaveState(bool resumeGoingToB) const;
    std::string SaveKey() const;
    void SetDestination(const engine::Vector3& target) const;
    void SetAnim(const std::string& parameter, bool value) const;

    engine::Ref<engine::Collider> tapTarget;  // the capsule for the store keeper, else the first collider

    // Runtime.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Quaternion originalRotation = engine::IdentityRotation();
    bool goingToB = true;
    bool isIdle = false;
    bool wasWalking = false;
    engine::Vector3 storedDestination{0, 0, 0};
};

CURBSIDE_RECORD(PatrollingNPC::NPCSaveData, isIdle, resumePosition, resumeGoingToB, colliderEnabled);

}  // namespace game

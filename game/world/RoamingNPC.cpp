/*
 * Runs a routine that picks a walkable target around the start position, sends the agent there and
 * pauses for a random time before the next pick. Update separately turns the agent's speed into
 * the walk animation. A tap replaces the roaming routine with a timed stand, which starts roaming
 * afresh when it ends.
 */
#include "game/world/RoamingNPC.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/nav/NavMesh.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

const std::string kWalk = "Walk";
constexpr int kTargetTries = 30;
constexpr float kSnapDistance = 2;    // metres from a random point to the walkable mesh
constexpr float kWalkingSpeed = 0.1f;  // m/s

}  // namespace

void RoamingNPC::OnCreate() {
    agent = object().GetComponent<engine::NavMeshAgent>();
    anim = object().GetComponent<engine::Animator>();
    startPos = transform().position();
}

void RoamingNPC::Start() { StartRoutine(Roam()); }

void RoamingNPC::Update() {
    if (agent) SetWalking(glm::length(agent->velocity()) > kWalkingSpeed);
}

void RoamingNPC::SetWalking(bool walking) {
    // Only changes reach the animator.
    if (walking == wasWalking) return;
    wasWalking = walking;
    if (anim) anim->SetBool(kWalk, walking);
}

// Samples around startPos, not the current position, so the walks cannot drift away over time. The
// snap can add to the radius: with 10 metres, a target may lie up to 12 from startPos.
engine::Vector3 RoamingNPC::ChooseTarget() const {
    for (int attempt = 0; attempt < kTargetTries; ++attempt) {
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(startPos + engine::Random::InsideUnitSphere() * roamRadius, hit, kSnapDistance))
            return hit.position;
    }
    return startPos;
}

engine::Routine RoamingNPC::Roam() {
    for (;;) {
        if (agent && agent->enabled()) agent->SetDestination(ChooseTarget());
        while (agent && !agent->pathPending() && agent->remainingDistance() > agent->stoppingDistance)
            co_await engine::NextFrame();
        co_await engine::Wait(engine::Random::Range(minPause, maxPause));
    }
}

void RoamingNPC::OnTapped() {
    // A tap while it already stands is ignored and does not lengthen the wait.
    if (isIdleByClick) return;
    // Ends Roam, which could otherwise set a new destination during the stand. It must come before
    // StartRoutine, or it would stop the new routine too.
    StopAllRoutines();
    StartRoutine(IdleAfterTap());
}

engine::Routine RoamingNPC::IdleAfterTap() {
    isIdleByClick = true;
    if (agent && agent->enabled()) agent->ResetPath();
    SetWalking(false);
    co_await engine::Wait(idleAfterClick);
    isIdleByClick = false;
    StartRoutine(Roam());
}

void RoamingNPC::Reflect() {
    engine::Reflect<RoamingNPC>("RoamingNPC")
        .Field("roamRadius", &RoamingNPC::roamRadius)
        .Field("idleAfterClick", &RoamingNPC::idleAfterClick)
        .Field("minPause", &RoamingNPC::minPause)
        .Field("maxPause", &RoamingNPC::maxPause)
        .Method("OnTapped", &RoamingNPC::OnTapped);
}

}  // namespace game

/*
 * Sends the agent to one of two points and, on arrival, to the other, while Update watches the
 * distance left and keeps the walk animation in step. EnterIdle stores the destination before it
 * stops the walk, and ResumePatrol sends the agent back there. Both can save the state, which
 * Restore loads at start for the kinds other than WeedShopOwner. The flag goingToB flips as soon
 * as a leg begins, so during a walk it names the end that comes after the current one.
 */
#include "game/world/PatrollingNPC.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflection.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/GameSaveManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

const std::string kWalk = "Walk";
const std::string kIdle = "Idle";
constexpr float kArrivedSlack = 0.1f;     // metres past the stopping distance that count as there
constexpr float kWalkingSpeedSq = 0.01f;  // squared m/s
constexpr float kTurnRate = 10;           // towards the way it walks, per second
constexpr float kFaceRate = 20;           // towards the player, per second
constexpr float kFacedDegrees = 0.5f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void PatrollingNPC::OnCreate() {
    Game_Controller::Instance().patrollingNPC = this;
    agent = object().GetComponent<engine::NavMeshAgent>();
    anim = object().GetComponent<engine::Animator>();
    if (npcType == NPCType::WeedShopOwner) tapTarget = object().GetComponent<engine::CapsuleCollider>();
    else tapTarget = object().GetComponent<engine::Collider>();
}

void PatrollingNPC::Start() { Restore(); }

// The object's name is the only part that varies, so two NPCs with the same name would share one
// saved state.
std::string PatrollingNPC::SaveKey() const { return std::string(keys::NPCStatePrefix) + name(); }

void PatrollingNPC::Restore() {
    originalRotation = transform().rotation();
    // The store keeper starts tappable whatever was saved, because this returns before the load.
    if (npcType == NPCType::WeedShopOwner) return ColliderState(true);
    if (npcType == NPCType::Patrolling && (!pointA || !pointB))
        engine::Log::Error("PatrollingNPC '{}': pointA and pointB must both be set; it stands where it is", name());

    const NPCSaveData saved = GameSaveManager::Load(SaveKey(), NPCSaveData{});
    isIdle = saved.isIdle;
    goingToB = saved.resumeGoingToB;
    storedDestination = saved.resumePosition;
    ColliderState(saved.colliderEnabled);
    if (isIdle) {
        // Restored idle: it stands, facing nobody, and saves nothing new.
        EnterIdle(nullptr, true);
        // Needed here because EnterIdle returns early when isIdle is already true, as it is after
        // this load, and so leaves the animator alone.
        SetAnim(kIdle, true);
        return;
    }
    if (npcType != NPCType::Patrolling) return;
    // A zero position stands for no stored walk, as in a default NPCSaveData. A first start
    // therefore begins the patrol, with goingToB true and B as the first target.
    if (glm::dot(storedDestination, storedDestination) < 1e-10f) BeginPatrol();
    else SetDestination(storedDestination);
}

void PatrollingNPC::BeginPatrol() {
    if (!pointA || !pointB) return;
    if (agent) agent->autoBraking = false;
    NextDestination();
}

void PatrollingNPC::NextDestination() {
    const engine::Ref<engine::Transform>& next = goingToB ? pointB : pointA;
    if (next) SetDestination(next->position());
    // Flipped at departure, not on arrival. From the start: the agent is sent to B and the flag
    // turns false, so reaching B picks A.
    goingToB = !goingToB;
}

void PatrollingNPC::SetDestination(const engine::Vector3& target) const {
    if (agent && agent->enabled()) agent->SetDestination(target);
}

void PatrollingNPC::SetAnim(const std::string& parameter, bool value) const {
    if (anim) anim->SetBool(parameter, value);
}

void PatrollingNPC::Update() {
    if (npcType != NPCType::Patrolling || isIdle || !agent || !agent->enabled()) return;
    // The remaining distance is trusted only once the path is computed; otherwise a stale value
    // could end the new leg at once. With a stopping distance of 0.5, arrival counts from 0.6
    // metres.
    if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance + kArrivedSlack) NextDestination();
    const engine::Vector3 velocity = agent->velocity();
    // Compares squares to avoid a root: 0.01 corresponds to 0.1 m/s.
    const bool walking = glm::dot(velocity, velocity) > kWalkingSpeedSq;
    if (walking != wasWalking) {
        SetAnim(kWalk, walking);
        wasWalking = walking;
    }
    if (walking) FaceMovementDirection();
}

void PatrollingNPC::FaceMovementDirection() {
    const engine::Vector3 heading = Flat(agent->desiredVelocity());
    // Below 0.1 m/s the heading is too short to give a dependable direction, so the rotation stays
    // as it is.
    if (glm::dot(heading, heading) < 0.01f) return;
    engine::Transform& tf = transform();
    // Turns by a share of the angle left: at 0.02 seconds per frame that is 10 * 0.02 = 0.2 of it.
    tf.SetRotation(engine::Slerp(tf.rotation(), engine::LookRotation(heading), kTurnRate * engine::Time::deltaTime()));
}

void PatrollingNPC::EnterIdle(engine::Transform* playerTransform, bool skipSave) {
    if (npcType == NPCType::WeedShopOwner) {
        if (playerTransform) StartRoutine(FacePlayer(playerTransform));
        ColliderState(false);
    }
    // A repeated call must stop here: the path is already reset, so going on would replace
    // storedDestination with an end point.
    if (isIdle) return;
    isIdle = true;
    const bool walkingTo = goingToB;
    // Must be read before ResetPath below, which discards the agent's path.
    if (agent && agent->hasPath()) storedDestination = agent->destination();
    else if (const engine::Ref<engine::Transform>& end = goingToB ? pointB : pointA) storedDestination = end->position();
    if (agent && agent->enabled()) agent->ResetPath();
    SetAnim(kWalk, false);
    SetAnim(kIdle, true);
    // Has to match the Walk parameter just cleared. Left true, it could hide the change from
    // Update after a resume, and the walk animation would not come back.
    wasWalking = false;
    if (playerTransform) StartRoutine(FacePlayer(playerTransform));
    ColliderState(false);
    // Comes after the collider is switched off, because SaveState records the collider's current
    // state along with isIdle.
    if (!skipSave) SaveState(walkingTo);
}

engine::Routine PatrollingNPC::FacePlayer(engine::Ref<engine::Transform> player) {
    if (!player) co_return;
    const engine::Vector3 towards = Flat(player->position() - transform().position());
    if (glm::dot(towards, towards) < 1e-8f) co_return;
    // Fixed once, from where the player stands now; the turn does not follow a player who moves
    // on.
    const engine::Quaternion target = engine::LookRotation(towards);
    engine::Transform& tf = transform();
    // The turn slows as it closes in, so it ends within half a degree. At 0.02 seconds per frame
    // each step covers 0.4 of the rest: 90 degrees become 54, then 32.4.
    while (engine::Angle(tf.rotation(), target) > kFacedDegrees) {
        tf.SetRotation(engine::Slerp(tf.rotation(), target, kFaceRate * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}

void PatrollingNPC::ResumePatrol() {
    if (npcType == NPCType::WeedShopOwner) ColliderState(true);
    if (!isIdle) return;
    isIdle = false;
    SetAnim(kIdle, false);
    ColliderState(true);
    SetDestination(storedDestination);
    // Update leaves goingToB alone while idle, so this is still the end that follows
    // storedDestination.
    SaveState(goingToB);
}

void PatrollingNPC::ColliderState(bool state) {
    if (tapTarget) tapTarget->SetEnabled(state);
}

void PatrollingNPC::ToggleIdleState(engine::Transform* interactor) {
    if (isIdle) ResumePatrol();
    else EnterIdle(interactor, false);
}

void PatrollingNPC::SaveState(bool resumeGoingToB) const {
    GameSaveManager::Save(SaveKey(), NPCSaveData{isIdle, storedDestination, resumeGoingToB, tapTarget && tapTarget->enabled()});
}

void PatrollingNPC::Reflect() {
    engine::ReflectEnum<NPCType>(
        "PatrollingNPC.NPCType",
        {{"Idle", NPCType::Idle}, {"Patrolling", NPCType::Patrolling}, {"WeedShopOwner", NPCType::WeedShopOwner}});
    engine::Reflect<PatrollingNPC>("PatrollingNPC")
        .Field("npcType", &PatrollingNPC::npcType)
        .Field("pointA", &PatrollingNPC::pointA)
        .Field("pointB", &PatrollingNPC::pointB)
        .Field("idleAfterClick", &PatrollingNPC::idleAfterClick)
        .Method("ResumePatrol", &PatrollingNPC::ResumePatrol)
        .Method("ColliderState", &PatrollingNPC::ColliderState)
        .Method("ToggleIdleState", &PatrollingNPC::ToggleIdleState);
}

}  // namespace game

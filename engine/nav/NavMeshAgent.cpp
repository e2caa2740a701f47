#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavSystem.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// An object further than this from where the agent last put it was moved by someone else.
constexpr float kMovedEpsilon = 1e-3f;
// With no stopping distance, arriving this close counts as there (the agent steps onto the end).
constexpr float kArrivalTolerance = 0.05f;
// Corners looked up for the remaining distance of a long path.
constexpr int kMaxStraightCorners = 128;

Vector3 ToVector(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

void Halt(dtCrowdAgent& agent) {
    std::fill_n(agent.vel, 3, 0.0f);
    std::fill_n(agent.nvel, 3, 0.0f);
    std::fill_n(agent.dvel, 3, 0.0f);
}

// The crowd's view of the designer fields; bad values are clamped to something that walks.
dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = std::max(agent.radius, 0.01f);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    // Neighbours and walls within a few strides count for steering; corridors are straightened
    // over a few dozen.
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION;
    // Only agents that steer around others leave their path and need it straightened again as
    // they go; the rest keep to the path found for them, without a ray and a re-plan each frame.
    if (agent.obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance)
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return params;
}

bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// --- Lifecycle ----------------------------------------------------------------------------

void NavMeshAgent::OnEnable() {
    warned = false;
    system = NavSystem::Installed();
    if (!system) {
        WarnOnce(fmt::format("NavMeshAgent on '{}' cannot move: no navigation system is running", name()));
        return;
    }
    // Placed into the crowd at its first step, once whoever made the object has posed it.
    system->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (system) system->Unregister(*this);
    system = nullptr;
    following = false;
    arrivedDistance = 0;
}

void NavMeshAgent::ForgetSystem() {
    system = nullptr;
    crowdIndex = -1;
}

void NavMeshAgent::WarnOnce(const std::string& text) {
    if (warned) return;
    warned = true;
    Log::Warning(text);
}

// --- Requests -----------------------------------------------------------------------------

bool NavMeshAgent::SetDestination(const Vector3& point) {
    if (!system || !isActiveAndEnabled()) {
        WarnOnce(fmt::format("NavMeshAgent on '{}' cannot take a destination while it is disabled", name()));
        return false;
    }
    if (!EnsurePlaced() || !isOnNavMesh()) {
        WarnOnce(fmt::format("NavMeshAgent on '{}' cannot take a destination: it is not on a navigation mesh", name()));
        return false;
    }
    Vector3 snapped;
    const std::uint32_t poly = system->navMesh()->Snap(point, snapped);
    if (!poly) {
        WarnOnce(fmt::format("NavMeshAgent on '{}' cannot go to ({}, {}, {}): it is too far from the navigation mesh",
                             name(), point.x, point.y, point.z));
        return false;
    }
    target = snapped;
    targetPoly = poly;
    following = true;
    arrivedDistance = 0;
    RequestTarget();
    return true;
}

void NavMeshAgent::ResetPath() {
    following = false;
    arrivedDistance = 0;
    if (dtCrowdAgent* agent = crowdAgent()) {
        system->crowd()->resetMoveTarget(crowdIndex);
        Halt(*agent);
    }
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!system || !isActiveAndEnabled() || !EnsurePlaced()) {
        WarnOnce(fmt::format("NavMeshAgent on '{}' cannot warp: it is disabled or there is no navigation mesh", name()));
        return false;
    }
    Vector3 snapped;
    if (!system->navMesh()->Snap(position, snapped)) return false;
    following = false;
    arrivedDistance = 0;
    PlaceAt(snapped);
    transform().SetPosition(snapped);
    writtenPosition = transform().position();
    return true;
}

void NavMeshAgent::RequestTarget() {
    keptPath.clear();
    if (crowdIndex >= 0) system->crowd()->requestMoveTarget(crowdIndex, targetPoly, &target.x);
}

// --- State --------------------------------------------------------------------------------

dtCrowdAgent* NavMeshAgent::crowdAgent() const {
    if (!system || crowdIndex < 0 || !system->crowd()) return nullptr;
    return system->crowd()->getEditableAgent(crowdIndex);
}

bool NavMeshAgent::isOnNavMesh() const {
    const dtCrowdAgent* agent = crowdAgent();
    return agent && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::pathPending() const {
    if (!following) return false;
    const dtCrowdAgent* agent = crowdAgent();
    // Not yet in the crowd: the request goes out when it is placed.
    return !agent || IsPending(agent->targetState);
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* agent = crowdAgent();
    return agent ? ToVector(agent->vel) : Vector3(0, 0, 0);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const dtCrowdAgent* agent = crowdAgent();
    return agent ? ToVector(agent->nvel) : Vector3(0, 0, 0);
}

float NavMeshAgent::remainingDistance() const {
    if (!following) return arrivedDistance;
    if (pathPending()) return std::numeric_limits<float>::infinity();
    const dtCrowdAgent& agent = *crowdAgent();
    float distance = 0;
    if (DistanceToEnd(agent, distance)) return distance;
    // The end is beyond the corners the crowd looks at: along them, then on from the last.
    Vector3 from = ToVector(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vector3 corner = ToVector(&agent.cornerVerts[3 * i]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    if (const PathCorner* kept = KeptCorner(from)) return distance + kept->toEnd;
    KeepWholePath(agent);
    if (const PathCorner* kept = KeptCorner(from)) return distance + kept->toEnd;
    // The crowd's corners are off the whole path (its corridor changed under it): the whole path.
    if (keptPath.empty()) return distance;
    return glm::distance(ToVector(agent.npos), keptPath.front().point) + keptPath.front().toEnd;
}

const NavMeshAgent::PathCorner* NavMeshAgent::KeptCorner(const Vector3& point) const {
    for (const PathCorner& corner : keptPath)
        if (glm::distance(corner.point, point) < kMovedEpsilon) return &corner;
    return nullptr;
}

void NavMeshAgent::KeepWholePath(const dtCrowdAgent& agent) const {
    const dtPathCorridor& corridor = agent.corridor;
    Vector3 corners[kMaxStraightCorners];
    int count = 0;
    system->navMesh()->query().findStraightPath(agent.npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                                &corners[0].x, nullptr, nullptr, &count, kMaxStraightCorners);
    keptPath.resize(count);
    float toEnd = 0;
    for (int i = count - 1; i >= 0; --i) {
        keptPath[i] = {corners[i], toEnd};
        if (i > 0) toEnd += glm::distance(corners[i - 1], corners[i]);
    }
}

bool NavMeshAgent::DistanceToEnd(const dtCrowdAgent& agent, float& distance) const {
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    Vector3 from = ToVector(agent.npos);
    // The crowd drops corners it stands on, the end too: no corners left means it is there.
    if (agent.ncorners == 0) {
        distance = glm::distance(from, ToVector(agent.corridor.getTarget()));
        return true;
    }
    if (!(agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END)) return false;
    distance = 0;
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vector3 corner = ToVector(&agent.cornerVerts[3 * i]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    return true;
}

// --- Stepping -----------------------------------------------------------------------------

bool NavMeshAgent::EnsurePlaced() {
    if (crowdIndex >= 0) return true;
    if (!system || !system->crowd()) return false;
    PlaceAt(transform().position());
    return crowdIndex >= 0;
}

void NavMeshAgent::PlaceAt(const Vector3& position) {
    if (crowdIndex >= 0) system->crowd()->removeAgent(crowdIndex);
    crowdIndex = system->AddToCrowd(position, ParametersOf(*this));
    writtenPosition = position;
    if (crowdIndex < 0) return;
    if (!isOnNavMesh()) {
        following = false;
        WarnOnce(fmt::format("NavMeshAgent on '{}' is not close enough to the navigation mesh to move", name()));
        return;
    }
    if (following) RequestTarget();
}

void NavMeshAgent::PushParameters(float deltaTime) {
    const dtCrowdAgent& agent = *crowdAgent();
    dtCrowdAgentParams params = ParametersOf(*this);
    const float topSpeed = params.maxSpeed;
    if (stopped) params.maxSpeed = 0;

    float toEnd = 0;
    if (!stopped && following && DistanceToEnd(agent, toEnd)) {
        const float left = std::max(toEnd - stoppingDistance, 0.0f);
        // Never a step past the stopping point; with braking, no faster than it can stop from.
        float wanted = std::min(topSpeed, left / deltaTime);
        if (autoBraking) wanted = std::min(wanted, std::sqrt(2 * params.maxAcceleration * left));
        // The crowd already slows down over the last two radii; scale around that, never above
        // the top speed.
        const float slowRadius = 2 * params.radius;
        const Vector3 end = agent.ncorners ? ToVector(&agent.cornerVerts[3 * (agent.ncorners - 1)])
                                           : ToVector(agent.corridor.getTarget());
        const Vector3 offset = end - ToVector(agent.npos);
        const float crowdScale = std::min(std::hypot(offset.x, offset.z), slowRadius) / slowRadius;
        params.maxSpeed = crowdScale > 0 ? std::min(topSpeed, wanted / crowdScale) : wanted;
    }
    system->crowd()->updateAgentParameters(crowdIndex, &params);
}

void NavMeshAgent::BeforeCrowdStep(float deltaTime) {
    if (!EnsurePlaced()) return;
    // Also how an agent set down off the mesh gets another chance.
    const Vector3 position = transform().position();
    if (glm::distance(position, writtenPosition) > kMovedEpsilon) PlaceAt(position);
    if (isOnNavMesh()) PushParameters(deltaTime);
}

void NavMeshAgent::AfterCrowdStep(float deltaTime) {
    dtCrowdAgent* agent = crowdAgent();
    if (!agent || agent->state == DT_CROWDAGENT_STATE_INVALID) return;

    if (following) {
        float toEnd = 0;
        if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            following = false;
            WarnOnce(fmt::format("NavMeshAgent on '{}' found no path to its destination", name()));
        } else if (DistanceToEnd(*agent, toEnd) && toEnd <= std::max(stoppingDistance, kArrivalTolerance)) {
            Arrive(*agent, toEnd);
        }
    }

    Transform& pose = transform();
    pose.SetPosition(ToVector(agent->npos));
    writtenPosition = pose.position();
    const Vector3 flat(agent->vel[0], 0, agent->vel[2]);
    if (glm::dot(flat, flat) > 1e-6f)
        pose.SetRotation(RotateTowards(pose.rotation(), LookRotation(flat), angularSpeed * deltaTime));
}

void NavMeshAgent::Arrive(dtCrowdAgent& agent, float distance) {
    if (distance > stoppingDistance) {
        // Within the tolerance of an exact stop: step onto the end itself.
        float end[3];
        dtVcopy(end, agent.corridor.getTarget());
        agent.corridor.reset(agent.corridor.getLastPoly(), end);
        dtVcopy(agent.npos, end);
        agent.boundary.reset();
        distance = 0;
    }
    system->crowd()->resetMoveTarget(crowdIndex);
    Halt(agent);
    following = false;
    arrivedDistance = distance;
}

}  // namespace engine

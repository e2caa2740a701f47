#include "game/world/TrafficCar.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {
namespace {

constexpr float kBodyHeight = 0.7f;  // the cast runs at bumper height

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void TrafficCar::Start() {
    static int carsStarted = 0;
    lookPhase = carsStarted++ % kLookEvery;
    if (waypoints.size() < 2) {
        engine::Log::Warning("TrafficCar '{}': a loop needs at least two waypoints; it stays parked", name());
        return;
    }
    // Head for the waypoint after the nearest one, so a car placed on its loop drives on along it.
    const engine::Vector3 here = transform().position();
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(waypoints.size()); ++i)
        if (engine::Distance(waypoints[i], here) < engine::Distance(waypoints[nearest], here)) nearest = i;
    nextWaypoint = (nearest + 1) % static_cast<int>(waypoints.size());
}

bool TrafficCar::PathBlocked() const {
    const engine::Transform& tf = transform();
    const engine::Vector3 forward = Flat(tf.forward());
    if (glm::dot(forward, forward) < 1e-6f) return false;
    const engine::Vector3 ahead = glm::normalize(forward);
    // Starts a sphere's width in front of the bumper, so the car never sees itself.
    const engine::Vector3 origin = tf.position() + engine::Vector3(0, kBodyHeight, 0) + ahead * (halfLength + halfWidth);
    engine::RaycastHit hit;
    return engine::Physics::SphereCast(engine::Ray(origin, ahead), halfWidth, hit, lookAhead, obstacleLayers,
                                       engine::QueryTriggers::Ignore);
}

void TrafficCar::Update() {
    if (waypoints.size() < 2) return;
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;
    engine::Transform& tf = transform();

    if (engine::Time::frameCount() % kLookEvery == lookPhase) blocked = PathBlocked();
    const float wanted = blocked ? 0.0f : speed;
    currentSpeed = currentSpeed < wanted ? std::min(wanted, currentSpeed + acceleration * dt)
                                         : std::max(wanted, currentSpeed - acceleration * 2 * dt);

    engine::Vector3 position = tf.position();
    engine::Vector3 to = Flat(waypoints[nextWaypoint] - position);
    if (glm::length(to) < kArrived) {
        nextWaypoint = (nextWaypoint + 1) % static_cast<int>(waypoints.size());
        to = Flat(waypoints[nextWaypoint] - position);
    }
    if (glm::dot(to, to) < 1e-6f) return;
    const engine::Quaternion heading = engine::LookRotation(glm::normalize(to));
    tf.SetRotation(engine::RotateTowards(tf.rotation(), heading, turnRate * dt));
    // It drives where it faces, so corners are rounded rather than turned on the spot.
    tf.SetPosition(position + Flat(tf.forward()) * (currentSpeed * dt));
}

}  // namespace game

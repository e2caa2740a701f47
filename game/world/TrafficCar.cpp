#include "game/world/TrafficCar.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Head for the end of the leg nearest to it, so a car placed on its loop drives on along it.
    const engine::Vector3 here = Flat(transform().position());
    const int count = static_cast<int>(waypoints.size());
    float nearest = std::numeric_limits<float>::max();
    for (int end = 0; end < count; ++end) {
        const engine::Vector3 from = Flat(waypoints[(end + count - 1) % count]);
        const engine::Vector3 leg = Flat(waypoints[end]) - from;
        const float length2 = glm::dot(leg, leg);
        const float t = length2 > 1e-6f ? std::clamp(glm::dot(here - from, leg) / length2, 0.0f, 1.0f) : 0.0f;
        const float distance = glm::length(here - (from + leg * t));
        if (distance < nearest) {
            nearest = distance;
            nextWaypoint = end;
        }
    }
}

bool TrafficCar::PathBlocked() const {
    const engine::Transform& tf = transform();
    const engine::Vector3 forward = Flat(tf.forward());
    if (glm::dot(forward, forward) < 1e-6f) return false;
    const engine::Vector3 ahead = glm::normalize(forward);
    // One sweep from the middle of the car, which skips the car itself: a sweep misses what it
    // starts in, and starting inside the body keeps someone standing at the bumper in its way.
    const engine::Vector3 origin = tf.position() + engine::Vector3(0, kBodyHeight, 0);
    engine::RaycastHit hit;
    return engine::Physics::SphereCast(engine::Ray(origin, ahead), halfWidth, hit, halfLength + halfWidth + lookAhead,
                                       obstacleLayers, engine::QueryTriggers::Ignore, &tf);
}

engine::Vector3 TrafficCar::SteeringPoint() {
    const int count = static_cast<int>(waypoints.size());
    const engine::Vector3 here = transform().position();
    const auto legStart = [&](int end) { return waypoints[(end + count - 1) % count]; };
    float along = 0;
    for (int legs = 0; legs < count; ++legs) {
        const engine::Vector3 leg = Flat(waypoints[nextWaypoint] - legStart(nextWaypoint));
        const float length = glm::length(leg);
        if (length > 1e-3f) {
            along = glm::dot(Flat(here - legStart(nextWaypoint)), leg / length);
            if (along < length) break;
        }
        nextWaypoint = (nextWaypoint + 1) % count;
    }
    float ahead = std::max(along, 0.0f) + kSteerAhead;
    for (int end = nextWaypoint, legs = 0; legs < count; end = (end + 1) % count, ++legs) {
        const engine::Vector3 from = legStart(end);
        const engine::Vector3 leg = Flat(waypoints[end] - from);
        const float length = glm::length(leg);
        if (ahead <= length) return from + leg * (ahead / length);
        ahead -= length;
    }
    return waypoints[nextWaypoint];
}

float TrafficCar::BendSpeed(const engine::Vector3& point) const {
    const engine::Vector3 to = Flat(point - transform().position());
    const engine::Vector3 forward = Flat(transform().forward());
    const float distance = glm::length(to);
    if (distance < 1e-3f || glm::dot(forward, forward) < 1e-6f) return speed;
    const float cosine = std::clamp(glm::dot(glm::normalize(forward), to / distance), -1.0f, 1.0f);
    // Past square to the point, the tightest circle is the one it can still make.
    const float sine = cosine < 0 ? 1.0f : std::sqrt(1 - cosine * cosine);
    if (sine < 1e-3f) return speed;
    // The circle tangent to the heading through the point has radius d / (2 sin θ).
    return std::max(kCrawl, turnRate * engine::kDegToRad * distance / (2 * sine));
}

void TrafficCar::Update() {
    if (waypoints.size() < 2) return;
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;
    engine::Transform& tf = transform();

    if (engine::Time::frameCount() % kLookEvery == lookPhase) blocked = PathBlocked();
    const engine::Vector3 point = SteeringPoint();
    const float wanted = blocked ? 0.0f : std::min(speed, BendSpeed(point));
    currentSpeed = currentSpeed < wanted ? std::min(wanted, currentSpeed + acceleration * dt)
                                         : std::max(wanted, currentSpeed - acceleration * 2 * dt);

    const engine::Vector3 position = tf.position();
    const engine::Vector3 to = Flat(point - position);
    if (glm::dot(to, to) < 1e-6f) return;
    const engine::Quaternion heading = engine::LookRotation(glm::normalize(to));
    tf.SetRotation(engine::RotateTowards(tf.rotation(), heading, turnRate * dt));
    // It drives where it faces, so corners are rounded rather than turned on the spot.
    tf.SetPosition(position + Flat(tf.forward()) * (currentSpeed * dt));
}

}  // namespace game

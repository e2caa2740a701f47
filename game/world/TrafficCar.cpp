#include "game/world/TrafficCar.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMaskField.h"
#include "engine/physics/Physics.h"
#include "game/trash/BinLid.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr float kBodyHeight = 0.7f;  // the cast runs at bumper height
constexpr float kClearance = 0.05f;  // metres the body keeps from people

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

TrafficCar::Obstacle TrafficCar::ObstacleAhead(float reach) const {
    const engine::Transform& tf = transform();
    const engine::Vector3 forward = Flat(tf.forward());
    if (glm::dot(forward, forward) < 1e-6f) return {};
    const engine::Vector3 ahead = glm::normalize(forward);
    // One sweep from the middle of the car, which skips the car itself: a sweep misses what it
    // starts in, and starting inside the body keeps someone standing at the bumper in its way.
    const engine::Vector3 origin = tf.position() + engine::Vector3(0, kBodyHeight, 0);
    const float bumper = halfLength + halfWidth;
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(engine::Ray(origin, ahead), halfWidth, hit, bumper + reach, obstacleLayers,
                                     engine::QueryTriggers::Ignore, &tf))
        return {};
    return {hit.collider, std::max(0.0f, hit.distance - bumper)};
}

bool TrafficCar::StandsOffWith(const TrafficCar& other) const {
    if (other.carInFront != this || currentSpeed != 0 || other.currentSpeed != 0) return false;
    // Of two cars each in the other's way, one backed straight out of a bend across the other's
    // lane: the one still on its loop makes room, so the other gets back onto the road rather
    // than backing further off it. Both waiting, neither would ever move.
    const float mine = OffLoop(), theirs = other.OffLoop();
    if (std::abs(mine - theirs) > kOnLoop) return mine < theirs;
    const engine::Vector3 apart = Flat(other.transform().position() - transform().position());
    return glm::dot(apart, Flat(transform().forward())) > glm::dot(-apart, Flat(other.transform().forward()));
}

float TrafficCar::OffLoop() const {
    const int count = static_cast<int>(waypoints.size());
    const engine::Vector3 from = Flat(waypoints[(nextWaypoint + count - 1) % count]);
    const engine::Vector3 leg = Flat(waypoints[nextWaypoint]) - from;
    const engine::Vector3 here = Flat(transform().position());
    const float length2 = glm::dot(leg, leg);
    const float t = length2 > 1e-6f ? std::clamp(glm::dot(here - from, leg) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(here - (from + leg * t));
}

bool TrafficCar::IsPlayer(const engine::Collider* collider) { return collider && IsPlayerCollider(*collider); }

const engine::Collider* TrafficCar::BodyWouldHit(const engine::Vector3& position, const engine::Quaternion& rotation) const {
    const auto* box = GetComponent<engine::BoxCollider>();
    // A few centimetres to spare: the player's capsule keeps a skin's gap to where the physics last
    // saw the car, which can be a frame behind.
    const engine::Vector3 half =
        (box ? box->size * 0.5f : engine::Vector3(halfWidth, kBodyHeight, halfLength)) + engine::Vector3(kClearance, 0, kClearance);
    const engine::Vector3 centre = position + rotation * (box ? box->center : engine::Vector3(0, kBodyHeight, 0));
    const engine::Vector3 heading = Flat(rotation * engine::Vector3(0, 0, currentSpeed < 0 ? -1.0f : 1.0f));
    // Driving on, other cars are left to the look ahead: two bodies each waiting for the other lock
    // up in a bend. Reversing, nothing else looks behind it.
    const engine::LayerMask layers =
        currentSpeed < 0 ? obstacleLayers : engine::LayerMask(obstacleLayers.value & ~(1u << unsigned(object().layer)));
    for (const engine::Collider* touched :
         engine::Physics::OverlapBox(centre, half, rotation, layers, engine::QueryTriggers::Ignore)) {
        if (&touched->object() == &object()) continue;
        if (glm::dot(Flat(touched->transform().position() - position), heading) < 0) continue;
        return touched;
    }
    return nullptr;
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

float TrafficCar::WantedSpeed(const engine::Vector3& steeringPoint, float seconds) {
    if (manoeuvre == Manoeuvre::BackingOff) {
        if (reversed < backOffDistance) return -kReverseSpeed;
        manoeuvre = Manoeuvre::Yielding;
    }
    const bool waitingForPlayer = currentSpeed == 0 && (playerClose || bodyTouchesPlayer || carAheadNeedsRoom);
    stoppedForPlayer = waitingForPlayer ? stoppedForPlayer + seconds : 0;
    // Patience is for someone who may step across; a car asked for room makes it at once, and a
    // car refused by the one behind tries again as soon as that one moves, or the player stands
    // nose to nose with the queue a second for each car in it.
    if (stoppedForPlayer >= kPatience || (waitingForPlayer && (carAheadAsksForRoom || needsRoomBehind))) {
        manoeuvre = Manoeuvre::BackingOff;
        stoppedForPlayer = 0;
        if (!needsRoomBehind) reversed = 0;
        return -kReverseSpeed;
    }
    // It waits only for the player it backed off from; other cars it treats as it always does.
    if (manoeuvre == Manoeuvre::Yielding && !playerAhead) manoeuvre = Manoeuvre::Driving;
    if (manoeuvre == Manoeuvre::Yielding || blocked) return 0;
    return std::min(speed, BendSpeed(steeringPoint));
}

void TrafficCar::Update() {
    if (waypoints.size() < 2) return;
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;
    engine::Transform& tf = transform();

    if (engine::Time::frameCount() % kLookEvery == lookPhase) {
        // Backed off, it looks as far again ahead: the player it made room for still counts.
        const Obstacle ahead = ObstacleAhead(manoeuvre == Manoeuvre::Driving ? lookAhead : lookAhead + backOffDistance);
        blocked = ahead.collider != nullptr;
        playerAhead = IsPlayer(ahead.collider);
        playerClose = playerAhead && ahead.distance <= lookAhead;
        const TrafficCar* carAhead = ahead.collider ? ahead.collider->object().GetComponent<TrafficCar>() : nullptr;
        carInFront = carAhead;
        carAheadAsksForRoom = carAhead && ahead.distance <= lookAhead && carAhead->needsRoomBehind;
        carAheadNeedsRoom = carAheadAsksForRoom || (carAhead && ahead.distance <= lookAhead && StandsOffWith(*carAhead));
    }
    const engine::Vector3 point = SteeringPoint();
    const float wanted = WantedSpeed(point, dt);
    // Braking, and turning from reverse to forward, is twice as quick as speeding up.
    const bool speedingUp = std::abs(wanted) > std::abs(currentSpeed) && wanted * currentSpeed >= 0;
    const float change = (speedingUp ? acceleration : acceleration * 2) * dt;
    currentSpeed = currentSpeed < wanted ? std::min(wanted, currentSpeed + change) : std::max(wanted, currentSpeed - change);

    const engine::Vector3 position = tf.position();
    engine::Quaternion rotation = tf.rotation();
    const engine::Vector3 to = Flat(point - position);
    // It drives where it faces, so corners are rounded rather than turned on the spot; reversing,
    // it backs straight out the way it came.
    if (currentSpeed >= 0 && glm::dot(to, to) > 1e-6f)
        rotation = engine::RotateTowards(rotation, engine::LookRotation(glm::normalize(to)), turnRate * dt);
    if (currentSpeed == 0 && rotation == tf.rotation()) {
        bodyTouchesPlayer = false;
        return;
    }
    const engine::Vector3 moved = position + Flat(rotation * engine::Vector3(0, 0, 1)) * (currentSpeed * dt);
    const engine::Collider* hit = BodyWouldHit(moved, rotation);
    bodyTouchesPlayer = IsPlayer(hit);
    if (hit) {
        // Whatever the look ahead missed (someone stepping out beside the bonnet), the body stops
        // short of it rather than driving into it. A car queued behind one backing off is asked
        // to make room in turn.
        needsRoomBehind = currentSpeed < 0 && hit->object().GetComponent<TrafficCar>() != nullptr;
        currentSpeed = 0;
        if (manoeuvre == Manoeuvre::BackingOff) manoeuvre = Manoeuvre::Yielding;
        return;
    }
    if (currentSpeed < 0) reversed -= currentSpeed * dt;
    if (currentSpeed > 0) needsRoomBehind = false;
    tf.SetRotation(rotation);
    tf.SetPosition(moved);
}

void TrafficCar::Reflect() {
    engine::Reflect<TrafficCar>("TrafficCar")
        .Field("waypoints", &TrafficCar::waypoints)
        .Field("speed", &TrafficCar::speed)
        .Field("acceleration", &TrafficCar::acceleration)
        .Field("turnRate", &TrafficCar::turnRate)
        .Field("lookAhead", &TrafficCar::lookAhead)
        .Field("halfLength", &TrafficCar::halfLength)
        .Field("halfWidth", &TrafficCar::halfWidth)
        .Field("obstacleLayers", &TrafficCar::obstacleLayers)
        .Field("backOffDistance", &TrafficCar::backOffDistance);
}

}  // namespace game

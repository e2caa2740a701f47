#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sliding along one surface after another: four is enough for any corner.
constexpr int kMaxSlides = 4;
// Motion shorter than this is not worth a sweep.
constexpr float kMinMove = 0.00001f;

}  // namespace

bool CharacterController::IsWalkable(const Vector3& normal) const {
    return normal.y >= std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * kDegToRad) - 0.0001f;
}

bool CharacterController::StandsOn(const PhysicsWorld& physics, const Vector3& capsuleCenter, const RaycastHit& hit) const {
    if (IsWalkable(hit.normal)) return true;
    // The rim of a step touches the capsule at a slant. Just past the rim, away from the
    // capsule, a step has a walkable top; a steep slope is steep there too.
    constexpr float kPastRim = 0.02f;
    constexpr float kProbeHeight = 0.05f;
    Vector3 outward(hit.point.x - capsuleCenter.x, 0, hit.point.z - capsuleCenter.z);
    if (glm::length(outward) < kMinMove) return false;
    outward = glm::normalize(outward) * kPastRim;
    RaycastHit top;
    const Ray probe(hit.point + outward + Vector3(0, kProbeHeight, 0), Vector3(0, -1, 0));
    return physics.SolidRaycast(*this, probe, 2 * kProbeHeight, top) && IsWalkable(top.normal);
}

void CharacterController::Touch(const Vector3& capsuleCenter, const RaycastHit& hit, bool ground) {
    if (ground)
        flags |= CollisionFlags::Below;
    else if (hit.point.y > capsuleCenter.y + std::max(0.0f, height * 0.5f - radius))
        flags |= CollisionFlags::Above;
    else
        flags |= CollisionFlags::Sides;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    PhysicsWorld* physics = physicsWorld();
    if (!physics) {
        if (!warnedInactive) Log::Warning("CharacterController on '{}' cannot move: it is not in a physics world", object().name);
        warnedInactive = true;
        return flags = CollisionFlags::None;
    }
    const bool wasGrounded = isGrounded();
    const Vector3 start = physics->ControllerCenter(*this);
    highestFoothold = start.y - height * 0.5f + stepOffset + skinWidth;
    // Out of anything that moved into the capsule since the last move.
    const Vector3 from = start + physics->ControllerPenetration(*this, start);

    const bool walking = glm::length(Vector3(motion.x, 0, motion.z)) > kMinMove;
    Vector3 position = Travel(*physics, from, motion, walking && wasGrounded ? stepOffset : 0);
    // A step too high to take: walk as if there were no steps, rather than bounce off its rim.
    if (steppedTooHigh) position = Travel(*physics, from, motion, 0);

    // Keeping to the ground: walking off a low ledge or down a slope follows it down.
    if (wasGrounded && motion.y <= 0 && !isGrounded() && stepOffset > 0) {
        RaycastHit ground;
        const Vector3 below = position - Vector3(0, stepOffset + skinWidth, 0);
        if (physics->SweepController(*this, position, below, ground)) {
            const Vector3 landed = position - Vector3(0, std::max(0.0f, ground.distance - skinWidth), 0);
            if (StandsOn(*physics, landed, ground)) {
                position = landed;
                Touch(position, ground, true);
            }
        }
    }

    physics->PlaceController(*this, position);
    const float seconds = Time::deltaTime();
    lastVelocity = seconds > 0 ? (position - start) / seconds : Vector3(0, 0, 0);
    return flags;
}

Vector3 CharacterController::Travel(PhysicsWorld& physics, Vector3 position, const Vector3& motion, float step) {
    flags = CollisionFlags::None;
    steppedTooHigh = false;
    // Walking: lift by the step height, go across, then come down again onto whatever is there.
    float lift = 0;
    if (step > 0) {
        RaycastHit ceiling;
        const Vector3 top = position + Vector3(0, step + skinWidth, 0);
        lift = physics.SweepController(*this, position, top, ceiling) ? std::max(0.0f, ceiling.distance - skinWidth) : step;
        position.y += lift;
    }
    position = Slide(physics, position, Vector3(motion.x, 0, motion.z), Pass::Across);
    if (motion.y > 0) position = Slide(physics, position, Vector3(0, motion.y, 0), Pass::Up);
    const float drop = lift + std::max(0.0f, -motion.y);
    if (drop > 0) position = Slide(physics, position, Vector3(0, -drop, 0), Pass::Down);
    return position;
}

Vector3 CharacterController::Slide(PhysicsWorld& physics, Vector3 position, const Vector3& motion, Pass pass) {
    Vector3 remaining = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float distance = glm::length(remaining);
        if (distance < kMinMove) break;
        const Vector3 direction = remaining / distance;
        RaycastHit hit;
        // Sweeping a skin further finds surfaces we already touch, so we never end inside them.
        if (!physics.SweepController(*this, position, position + direction * (distance + skinWidth), hit)) {
            position += remaining;
            break;
        }
        const float travel = std::clamp(hit.distance - skinWidth, 0.0f, distance);
        position += direction * travel;
        bool ground = pass == Pass::Down ? StandsOn(physics, position, hit) : IsWalkable(hit.normal);
        // Lifted by a step, the capsule may come down on something too high to have stepped onto.
        if (ground && pass == Pass::Down && hit.point.y > highestFoothold) {
            steppedTooHigh = true;
            ground = false;
        }
        Touch(position, hit, ground);
        if (pass == Pass::Down && ground) break;  // landed
        if (pass == Pass::Up && hit.normal.y < 0) break;          // head against a ceiling

        Vector3 normal = hit.normal;
        if (pass == Pass::Across && !IsWalkable(normal)) {
            // A wall turns walking sideways, never upwards.
            normal.y = 0;
            if (glm::length(normal) < kMinMove) break;
            normal = glm::normalize(normal);
        }
        Vector3 left = direction * (distance - travel);
        left -= normal * glm::dot(left, normal);
        if (pass == Pass::Across && !IsWalkable(hit.normal)) left.y = 0;
        if (glm::dot(left, motion) <= 0) break;  // into a corner: stop rather than turn back
        remaining = left;
    }
    return position;
}

}  // namespace engine

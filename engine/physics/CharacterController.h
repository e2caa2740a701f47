#pragma once
// An upright capsule moved by Move(): it slides along walls, climbs steps up to stepOffset and
// slopes up to slopeLimit, and keeps to the ground when walking down steps and slopes. It does
// not apply gravity: its user adds the fall to the motion it passes (the first-person controller
// does). It is a collider: queries hit it and it sets off trigger volumes; Rigidbodies bounce
// off it, but it does not push them. It ignores colliders on its own object and below it, so
// what the player carries never blocks the player.
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>

namespace engine {

// Which sides of the capsule touched something during the last Move.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

class CharacterController final : public Collider {
public:
    // Set in the scene.
    float radius = 0.5f;
    float height = 2.0f;          // end to end, caps included
    Vector3 center{0, 0, 0};      // capsule centre relative to the object
    float stepOffset = 0.3f;      // highest step it walks up, metres
    float slopeLimit = 45;        // steepest slope it walks up, degrees
    float skinWidth = 0.02f;      // gap it keeps to what it touches, metres

    // Moves by `motion` (world space, metres) as far as the world lets it, right now.
    CollisionFlags Move(const Vector3& motion);
    bool isGrounded() const { return HasFlag(flags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags; }
    // The distance the last Move covered, per second of that frame.
    Vector3 velocity() const { return lastVelocity; }

    ShapeDesc Describe() const override {
        return {.kind = ShapeKind::Capsule, .center = center, .radius = radius, .height = height, .direction = 1};
    }

private:
    enum class Pass { Up, Across, Down };
    // Across (lifted by up to `step` first), then up or down; sets flags.
    Vector3 Travel(PhysicsWorld& physics, Vector3 position, const Vector3& motion, float step);
    Vector3 Slide(PhysicsWorld& physics, Vector3 position, const Vector3& motion, Pass pass);
    bool IsWalkable(const Vector3& normal) const;
    // Whether what the capsule touched at `hit` carries it: a walkable surface or a step's rim.
    bool StandsOn(const PhysicsWorld& physics, const Vector3& capsuleCenter, const RaycastHit& hit) const;
    void Touch(const Vector3& capsuleCenter, const RaycastHit& hit, bool ground);

    CollisionFlags flags = CollisionFlags::None;
    // During a Move: the highest point it may stand on (its start plus a step), and whether the
    // lifted try came down above it.
    float highestFoothold = 0;
    bool steppedTooHigh = false;
    Vector3 lastVelocity{0, 0, 0};
    bool warnedInactive = false;
};

}  // namespace engine

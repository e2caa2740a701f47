#pragma once
// A body the physics world moves: under gravity and contacts when dynamic, by its transform when
// kinematic. Its shape is made of the colliders on its object and below it (down to the next
// Rigidbody). The world reads the fields every step, so setting isKinematic, mass or useGravity
// takes effect at the next step; velocities and forces are applied there too.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, over the step: dv = F / mass * dt
    Acceleration,    // metres per second squared, over the step, mass ignored
    Impulse,         // newton-seconds, at once: dv = J / mass
    VelocityChange,  // metres per second, at once, mass ignored
};

class Rigidbody final : public Component {
public:
    // Set in the scene.
    float mass = 1;            // kilograms; values below 0.0001 count as 0.0001
    float drag = 0;            // share of linear velocity lost per second, 0..1
    float angularDrag = 0.05f; // share of angular velocity lost per second, 0..1
    bool useGravity = true;
    bool isKinematic = false;

    ~Rigidbody() override;

    // World space, metres per second. A kinematic body keeps what it was given.
    Vector3 velocity() const { return linearVelocity; }
    void SetVelocity(const Vector3& velocity);
    // World space, radians per second.
    Vector3 angularVelocity() const { return spin; }
    void SetAngularVelocity(const Vector3& velocity);
    // Applied at the next physics step; a kinematic body ignores forces.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // True while the world has set the body to rest (it wakes when pushed or given a velocity).
    bool IsSleeping() const { return sleeping; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    float EffectiveMass() const { return mass < 0.0001f ? 0.0001f : mass; }

    PhysicsWorld* world = nullptr;
    Vector3 linearVelocity{0, 0, 0};
    Vector3 spin{0, 0, 0};
    // Waiting for the next step: per-step accelerations and immediate velocity changes.
    Vector3 pendingAcceleration{0, 0, 0};
    Vector3 pendingVelocityChange{0, 0, 0};
    bool velocitySet = false;
    bool sleeping = false;
};

}  // namespace engine

/*
 * Keeps what callers ask of a body until the physics world collects it: velocities overwrite the
 * stored ones and raise a flag, while forces add up in two sums. Enabling registers the body with
 * the installed world, if there is one; disabling or destroying it takes it out again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world) world->Unregister(*this);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    linearVelocity = velocity;
    velocitySet = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    spin = velocity;
    velocitySet = true;
}

// Only the modes that depend on mass divide by it: an impulse of 10 on mass 2 adds 5 to the
// velocity change. Mass is read at the call, so changing it later leaves forces already summed as
// they are.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pendingAcceleration += force / EffectiveMass(); break;
        case ForceMode::Acceleration: pendingAcceleration += force; break;
        case ForceMode::Impulse: pendingVelocityChange += force / EffectiveMass(); break;
        case ForceMode::VelocityChange: pendingVelocityChange += force; break;
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* current = PhysicsWorld::Installed()) current->Register(*this);
}

void Rigidbody::OnDisable() {
    if (world) world->Unregister(*this);
}

}  // namespace engine

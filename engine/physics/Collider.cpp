#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally gone since its disable notice; a half-destroyed collider must not reach listeners.
    if (world) world->Forget(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const { return world ? world->AttachedBody(*this) : nullptr; }

void Collider::ShapeChanged() {
    if (world) world->ShapeChanged(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* current = PhysicsWorld::Installed()) current->Register(*this);
}

void Collider::OnDisable() {
    if (world) world->Unregister(*this);
}

}  // namespace engine

/*
 * Answers questions about a hit by asking its collider, so the hit itself stores no object,
 * transform or body.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

// Needs a collider: a default-made hit has none, and only rigidbody() checks for that.
SceneObject& RaycastHit::object() const { return collider->object(); }

Transform& RaycastHit::transform() const { return collider->transform(); }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine

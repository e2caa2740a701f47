/*
 * Ties the physics components' members to field names in the reflection registry, so that generic
 * code can read and copy them. Mesh colliders need one step more, since their triangles are not a
 * reflected field: their copy function is wrapped to pass the mesh on as well.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    // isTrigger belongs to the base class, yet each type lists it for itself; a field left out of
    // a list is not known to reflection for that type.
    Reflect<BoxCollider>("BoxCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    Reflect<SphereCollider>("SphereCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    Reflect<CapsuleCollider>("CapsuleCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    Reflect<MeshCollider>("MeshCollider").Field("isTrigger", &Collider::isTrigger).Field("convex", &MeshCollider::convex);
    // The triangles come from code, not scene data; copies share them.
    ComponentType& meshType = ComponentTypeOf<MeshCollider>();
    // The capture takes the existing copy function by value before the assignment replaces it. The
    // Reflect call above must therefore come first.
    meshType.copyFields = [copyDesignerFields = meshType.copyFields](const Component& from, Component& to,
                                                                     const CloneMap& map) {
        copyDesignerFields(from, to, map);
        // The casts are unchecked because this function belongs to the MeshCollider type alone.
        // SetMesh also reports the change of shape.
        static_cast<MeshCollider&>(to).SetMesh(static_cast<const MeshCollider&>(from).sharedMesh());
    };
    Reflect<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic);
    // Unlike the other colliders here, this one offers no isTrigger field.
    Reflect<CharacterController>("CharacterController")
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("center", &CharacterController::center)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth);
}

}  // namespace engine

#pragma once
// Registers the physics components (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
// Rigidbody, CharacterController) with reflection, under the names scene files use.
// Called from RegisterEngineTypes().
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine

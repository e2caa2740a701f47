#pragma once
// The base of every collider. An enabled collider of an active object is part of the current
// physics world. It moves with the nearest enabled Rigidbody on its object or above it; without
// one it is static, and moving its transform moves it. A trigger (isTrigger) blocks nothing: it
// reports what enters, stays in and leaves it (TriggerListener) and is still hit by queries.
// Its object's layer decides which queries see it.
#include "engine/core/Component.h"
#include "engine/physics/ShapeDesc.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    // Set in the scene.
    bool isTrigger = false;

    ~Collider() override;

    // The body that moves this collider, or nullptr (static, or not in a world).
    Rigidbody* attachedRigidbody() const;
    // The geometry, in the object's space. Read by the physics world every step.
    virtual ShapeDesc Describe() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    PhysicsWorld* physicsWorld() const { return world; }
    // A change the world would otherwise only see at SyncTransforms (a new mesh).
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;  // the world it is registered with
};

}  // namespace engine

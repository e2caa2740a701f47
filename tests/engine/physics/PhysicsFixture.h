#pragma once
// A headless engine with a physics world and a scene to build in, plus small builders.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>

namespace physics_test {

using namespace engine;

class PhysicsFixture : public ::testing::Test {
protected:
    Engine engine;
    PhysicsWorld physics;
    Scene& scene = engine.scenes().CreateEmptyScene("Physics");

    SceneObject& Box(const std::string& name, const Vector3& position, const Vector3& size = {1, 1, 1}, int layer = 0) {
        SceneObject& object = scene.CreateObject(name);
        object.layer = layer;
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().size = size;
        physics.SyncTransforms();  // the size set after enabling counts from the next step, or from now
        return object;
    }
    // A ground slab whose top is at y = 0.
    SceneObject& Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
    Rigidbody& Body(SceneObject& object, bool kinematic = false) {
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.isKinematic = kinematic;
        return body;
    }
    // Whole fixed steps of 1/50 s (frames of 1/50 s run exactly one each).
    void Steps(int count) { engine.RunFrames(count, engine.clock().fixedDeltaTime); }
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / engine.clock().fixedDeltaTime + 0.5f)); }
};

}  // namespace physics_test

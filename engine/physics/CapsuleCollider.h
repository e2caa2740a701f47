#pragma once
// A capsule along one local axis; height is end to end, caps included.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    // Set in the scene.
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z

    ShapeDesc Describe() const override {
        return {.kind = ShapeKind::Capsule, .center = center, .radius = radius, .height = height, .direction = direction};
    }
};

}  // namespace engine

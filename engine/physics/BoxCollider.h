#pragma once
// An axis-aligned box in the object's space, scaled with the object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Set in the scene.
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    ShapeDesc Describe() const override { return {.kind = ShapeKind::Box, .center = center, .size = size}; }
};

}  // namespace engine

#pragma once
// A sphere; a non-uniform scale scales the radius by its largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    // Set in the scene.
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    ShapeDesc Describe() const override { return {.kind = ShapeKind::Sphere, .center = center, .radius = radius}; }
};

}  // namespace engine

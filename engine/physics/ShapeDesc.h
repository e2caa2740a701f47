#pragma once
// The geometry a collider asks the physics world for, in the collider's own space (before the
// object's scale). The world rebuilds a shape when this, or the object's scale, changes.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A plain triangle list, as render meshes hand it over: three indices per triangle.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
};

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0, 0, 0};  // offset from the object's origin, local space
    Vector3 size{1, 1, 1};    // box: full extents
    float radius = 0.5f;      // sphere, capsule
    float height = 2.0f;      // capsule: end to end, caps included
    int direction = 1;        // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;  // mesh: shared, replaced (never edited) on change
    bool convex = false;      // mesh: use its convex hull

    friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

}  // namespace engine

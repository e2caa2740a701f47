#pragma once
// A triangle soup of walkable static geometry, in world space: what a navigation mesh is built
// from. Whoever knows the scene's static shapes (colliders, meshes) fills one; the builder needs
// nothing else.
#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct NavGeometry {
    std::vector<Vector3> vertices;  // world space, metres
    std::vector<int> triangles;     // three vertex indices per triangle; either winding

    bool empty() const { return triangles.empty(); }
    // A solid box: its top is walkable, its sides block. Size is the full extent, not half of it.
    void AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation = IdentityRotation());
};

}  // namespace engine

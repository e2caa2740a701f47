/*
 * Gives a mesh collider its triangles, either built from raw lists or shared with another
 * collider, and calls ShapeChanged() after either change.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    const bool wholeTriangles = indices.size() % 3 == 0;
    // Empty lists pass both tests (0 % 3 is 0, and all_of over nothing is true), so they yield a
    // mesh with no triangles, not a null one.
    const bool inRange = std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
    if (!wholeTriangles || !inRange) {
        Log::Error("Mesh collider on '{}': {} indices over {} vertices do not form triangles; it stays empty",
                   object().name, indices.size(), vertices.size());
        mesh.reset();
    } else {
        mesh = std::make_shared<const TriangleMesh>(TriangleMesh{std::move(vertices), std::move(indices)});
    }
    ShapeChanged();
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> shared) {
    mesh = std::move(shared);
    ShapeChanged();
}

}  // namespace engine

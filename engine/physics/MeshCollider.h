#pragma once
// A triangle mesh in the object's space. A mesh moved by a Rigidbody, or marked convex, collides
// as its convex hull; otherwise as its triangles (both faces).
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    // Set in the scene.
    bool convex = false;

    // Three indices per triangle. A mesh whose index count is not a multiple of three or that
    // points past its vertices logs an error and leaves the collider empty (it hits nothing).
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    // Shares an existing mesh (copies of an object share theirs).
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh; }

    ShapeDesc Describe() const override { return {.kind = ShapeKind::Mesh, .mesh = mesh, .convex = convex}; }

private:
    std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace engine

/*
 * Turns a collider's description and its object's scale into a Bullet shape. BuildShape works the
 * scale into the dimensions or vertices, picks the shape class by kind, and returns it in a
 * BuiltShape that also owns the arrays a triangle mesh reads. The description's centre is not
 * applied here; Part::Offset places the shape.
 */
#include "engine/physics/ShapeBuilder.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

namespace engine {
namespace {

// Bullet misbehaves with zero-sized shapes; nothing real is thinner than this.
constexpr float kMinExtent = 0.0001f;
// Bullet's default margin is 0.04, eight times this.
constexpr float kHullMargin = 0.005f;

float Largest(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

// The radius follows the larger of the two scales across the axis, the height the scale along it.
// Radius 0.5, height 2, direction 1 and scale (1, 2, 1) give r = 0.5 and 2 * 2 - 1 = 3 between the
// cap centres. A height below two radii gives 0 there, which leaves a sphere.
std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int direction, const Vector3& scale) {
    const int axis = std::clamp(direction, 0, 2);
    const float radial = axis == 0 ? std::max(scale.y, scale.z) : axis == 1 ? std::max(scale.x, scale.z)
                                                                             : std::max(scale.x, scale.y);
    const float r = std::max(radius * radial, kMinExtent);
    // Bullet's height is between the cap centres.
    const float between = std::max(height * scale[axis] - 2 * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, between);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, between);
    return std::make_unique<btCapsuleShape>(r, between);
}

}  // namespace

// Bullet keeps pointers into these vectors instead of copying them, so they must not be resized
// once the constructor has filled them, and they must outlive the shape.
struct BuiltShape::MeshArrays {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;

    MeshArrays(const TriangleMesh& mesh, const Vector3& scale) {
        vertices.reserve(mesh.vertices.size() * 3);
        for (const Vector3& v : mesh.vertices)
            for (int i = 0; i < 3; ++i) vertices.push_back(v[i] * scale[i]);
        indices.assign(mesh.indices.begin(), mesh.indices.end());
        btIndexedMesh part;
        // Rounds down, so an incomplete last triangle is left out: 7 indices make 2 triangles.
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(mesh.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(part, PHY_INTEGER);
    }
};

// Defined here, where btCollisionShape is a complete type, because unique_ptr needs that to delete
// the shape.
BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&& other) noexcept {
    shape.reset();  // before the arrays it may read
    meshArrays = std::move(other.meshArrays);
    shape = std::move(other.shape);
    return *this;
}
BuiltShape::~BuiltShape() = default;

BuiltShape BuildShape(const ShapeDesc& desc, const Vector3& objectScale, bool convexOnly) {
    const Vector3 scale = glm::abs(objectScale);
    BuiltShape built;
    switch (desc.kind) {
        case ShapeKind::Box:
            // Bullet takes half extents: a size of 2 at scale 3 gives 3.
            built.shape = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(desc.size) * scale * 0.5f, kMinExtent)));
            break;
        case ShapeKind::Sphere:
            built.shape = std::make_unique<btSphereShape>(std::max(desc.radius * Largest(scale), kMinExtent));
            break;
        case ShapeKind::Capsule:
            built.shape = Capsule(desc.radius, desc.height, desc.direction, scale);
            break;
        case ShapeKind::Mesh:
            if (!desc.mesh || desc.mesh->indices.empty()) {
                built.shape = std::make_unique<btEmptyShape>();
            } else if (desc.convex || convexOnly) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds update for each point. recalcLocalAabb does it
                // once at the end, and after setMargin because the bounds include the margin.
                for (const Vector3& v : desc.mesh->vertices) hull->addPoint(ToBullet(v * scale), false);
                // Bullet pads a hull by its margin; keep the padding to a few millimetres.
                hull->setMargin(kHullMargin);
                hull->recalcLocalAabb();
                built.shape = std::move(hull);
            } else {
                // The shape holds a raw pointer to the array inside. The arrays live on the heap
                // behind a shared_ptr, so moving the BuiltShape leaves that address unchanged.
                built.meshArrays = std::make_shared<BuiltShape::MeshArrays>(*desc.mesh, scale);
                built.shape = std::make_unique<btBvhTriangleMeshShape>(&built.meshArrays->array, true);
            }
            break;
    }
    return built;
}

}  // namespace engine

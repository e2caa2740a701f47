/*
 * Checks the geometry of the built-in meshes: their extents, winding, levels of detail and
 * normals. The tests read the vertices and indices that BuiltinMesh returns and compare them with
 * sizes or directions worked out from the shape itself, so they don't depend on how finely a shape
 * is divided. Extents go through BoundsOf, and vectors are compared by ExpectNear.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct Bounds {
    // Starts inside out so that the first vertex replaces both corners; a mesh without vertices
    // would leave min above max and fail the size checks.
    Vector3 min{1e9f}, max{-1e9f};
};

Bounds BoundsOf(const MeshData& mesh) {
    Bounds b;
    for (const MeshVertex& v : mesh.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

TEST(BuiltinMesh, HasTheDocumentedSizes) {
    struct Case {
        MeshKind kind;
        const char* name;
        Vector3 halfExtent;
    };
    for (auto [kind, name, half] : {Case{MeshKind::Box, "box", {0.5f, 0.5f, 0.5f}},
                                    {MeshKind::Sphere, "sphere", {0.5f, 0.5f, 0.5f}},
                                    {MeshKind::Capsule, "capsule", {0.5f, 1, 0.5f}},
                                    {MeshKind::Cylinder, "cylinder", {0.5f, 1, 0.5f}},
                                    {MeshKind::Plane, "plane", {5, 0, 5}},
                                    {MeshKind::Quad, "quad", {0.5f, 0.5f, 0}}}) {
        const Bounds b = BoundsOf(BuiltinMesh(kind));
        ExpectNear(b.max, half, name);
        // Comparing with the negated half extent also requires the mesh to be centred on its
        // origin.
        ExpectNear(b.min, -half, name);
    }
}

// Every shape is convex around its origin (flat ones face their normal), so "seen from outside"
// is "the face normal points away from the centre". The renderer culls by this winding.
TEST(BuiltinMesh, TrianglesTurnClockwiseSeenFromOutside) {
    // One counter walks every kind at every detail: the remainder picks the kind, the quotient the
    // detail. The k in a failure message is this combined number, so decode it the same way.
    for (int k = 0; k < static_cast<int>(MeshKind::Count) * static_cast<int>(MeshDetail::Count); ++k) {
        const MeshData& mesh = BuiltinMesh(static_cast<MeshKind>(k % static_cast<int>(MeshKind::Count)),
                                           static_cast<MeshDetail>(k / static_cast<int>(MeshKind::Count)));
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        int inward = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            // With clockwise corners in a left-handed space this product points outward. Its
            // length is twice the triangle's area, so slivers have no dependable direction.
            const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(facing) < 1e-7f) continue;  // a pole's sliver
            if (glm::dot(facing, a.normal + b.normal + c.normal) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0) << "kind " << k;
        for (const MeshVertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f) << "kind " << k;
    }
}

TEST(BuiltinMesh, LowerDetailsHaveFewerTrianglesAndTheSameSize) {
    for (MeshKind kind : {MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder}) {
        const MeshData& low = BuiltinMesh(kind, MeshDetail::Low);
        const MeshData& high = BuiltinMesh(kind, MeshDetail::High);
        // Stricter than merely fewer: the low detail must have under half the high one's
        // triangles.
        EXPECT_LT(low.indices.size() * 2, high.indices.size()) << int(kind);
        ExpectNear(BoundsOf(low).max, BoundsOf(high).max, "bounds");
    }
    EXPECT_EQ(BuiltinMesh(MeshKind::Box, MeshDetail::Low).indices, BuiltinMesh(MeshKind::Box).indices);
    EXPECT_NEAR(BoundingRadius(MeshKind::Capsule), 1, 1e-4f);
    // The distance from centre to corner: sqrt(3 * 0.5 * 0.5) = 0.866.
    EXPECT_NEAR(BoundingRadius(MeshKind::Box), std::sqrt(0.75f), 1e-4f);
}

TEST(BuiltinMesh, RoundShapesHaveNormalsAlongTheirSurface) {
    for (const MeshVertex& v : BuiltinMesh(MeshKind::Sphere).vertices)
        ASSERT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.999f);
    // The capsule's caps are half spheres around y = +-0.5.
    for (const MeshVertex& v : BuiltinMesh(MeshKind::Capsule).vertices) {
        const Vector3 centre(0, v.position.y > 0 ? 0.5f : -0.5f, 0);
        // On a cap the normal runs from the cap's centre, on the wall straight out from the axis.
        // At y = 0.5 both give (x, 0, z), so the seam may fall to either case.
        const Vector3 fromAxis = std::abs(v.position.y) >= 0.5f ? v.position - centre : Vector3(v.position.x, 0, v.position.z);
        ASSERT_GT(glm::dot(v.normal, glm::normalize(fromAxis)), 0.999f);
    }
}

// An outline shell pushed along smoothed normals stays closed at a box's hard corners.
TEST(BuiltinMesh, BoxCornersShareOneSmoothedNormal) {
    // The sign of each coordinate gives the corner's diagonal: (0.5, -0.5, 0.5) becomes (0.577,
    // -0.577, 0.577), whichever face the vertex belongs to.
    for (const MeshVertex& v : BuiltinMesh(MeshKind::Box).vertices)
        ExpectNear(v.smoothNormal, glm::normalize(glm::sign(v.position)), "corner");
}

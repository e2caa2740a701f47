/*
 * Builds the shapes in code as vertex and index lists. Make picks a shape function, which feeds a
 * MeshBuilder quads, discs or a lathe profile and ends with Finish, where smooth normals are
 * filled in and the mesh is moved out. BuiltinMesh makes every kind at every detail on its first
 * call and hands out references into that table. BoundingRadius measures the same table once and
 * keeps the results.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Segments around the Y axis and rings from a pole to the equator, per detail.
struct Tessellation {
    int segments;
    int rings;
};
// Indexed by MeshDetail, so the order must stay Low, Medium, High; the last one is also
// MeshBuilder's default. A Low sphere has 7 profile points of 9 vertices, 63 in all, and 6 bands
// of 8 quads, 96 triangles.
constexpr std::array<Tessellation, static_cast<int>(MeshDetail::Count)> kTessellations = {{{8, 3}, {12, 5}, {20, 8}}};

// Collects vertices and triangles; fixes each triangle's winding from its vertex normals, so the
// shape code below only has to say which vertices belong together.
class MeshBuilder {
public:
    explicit MeshBuilder(Tessellation tessellation = kTessellations.back()) : segments(tessellation.segments) {}

    std::uint32_t Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        mesh.vertices.push_back({position, normal, normal, uv});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh.vertices;
        Vector3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        Vector3 outward = v[a].normal + v[b].normal + v[c].normal;
        // For the quad facing -Z the first three corners give a cross product along +Z, so the dot
        // product is negative and b and c swap. A triangle with no area, as at a sphere's pole,
        // gives 0 and keeps its order.
        if (glm::dot(facing, outward) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    // The corners must go round the edge in order, either way: the cut runs from a to c, and
    // Triangle sorts out the winding.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A surface of revolution about Y: each profile point is (radius, y) with its normal given as
    // (outward, up); rings of segments + 1 vertices (the seam is doubled for texture coordinates).
    void Lathe(const std::vector<std::array<float, 4>>& profile) {
        std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (size_t i = 0; i < profile.size(); ++i) {
            auto [radius, y, outward, up] = profile[i];
            for (int j = 0; j <= segments; ++j) {
                float angle = 2 * kPi * j / segments;
                float c = std::cos(angle), s = std::sin(angle);
                // The profile needs at least two points: v is i over size - 1, which would divide
                // by zero with one.
                Vertex({radius * c, y, radius * s}, glm::normalize(Vector3(outward * c, up, outward * s)),
                       {float(j) / segments, float(i) / float(profile.size() - 1)});
            }
        }
        // Vertices in one ring, the doubled seam included. With 8 segments a row is 9, so vertex a
        // + row sits right above a on the next ring, and j + 1 never has to wrap.
        const std::uint32_t row = std::uint32_t(segments) + 1;
        for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
            for (std::uint32_t j = 0; j < std::uint32_t(segments); ++j) {
                std::uint32_t a = first + i * row + j;
                Quad(a, a + 1, a + row + 1, a + row);
            }
    }

    // A flat disc at height y facing straight up or down.
    void Disc(float radius, float y, float up) {
        std::uint32_t centre = Vertex({0, y, 0}, {0, up, 0}, {0.5f, 0.5f});
        std::uint32_t first = centre + 1;
        for (int j = 0; j <= segments; ++j) {
            float angle = 2 * kPi * j / segments;
            float c = std::cos(angle), s = std::sin(angle);
            Vertex({radius * c, y, radius * s}, {0, up, 0}, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        }
        // A fan about the centre; the rim's last vertex repeats its first, so the fan closes
        // without wrapping.
        for (std::uint32_t j = 0; j < std::uint32_t(segments); ++j) Triangle(centre, first + j, first + j + 1);
    }

    // Outline shells push vertices along these; averaging per position closes hard edges.
    MeshData Finish() {
        using Key = std::tuple<long, long, long>;
        // Positions are matched to a ten-thousandth of a metre, so vertices that should coincide
        // but differ by rounding, as the two ends of a lathe's seam do, share one sum.
        auto key = [](const Vector3& p) {
            return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
        };
        std::map<Key, Vector3> sums;
        for (const MeshVertex& v : mesh.vertices) sums[key(v.position)] += v.normal;
        for (MeshVertex& v : mesh.vertices) {
            Vector3 sum = sums[key(v.position)];
            // At a box corner three face normals add up to (1, 1, 1), which normalizes to about
            // 0.577 on each axis. Where normals cancel out there is no direction to normalize, so
            // the vertex keeps its own.
            v.smoothNormal = glm::length(sum) > 1e-5f ? glm::normalize(sum) : v.normal;
        }
        // Leaves the builder without its mesh, so this must be the last call on it.
        return std::move(mesh);
    }

private:
    const int segments;
    MeshData mesh;
};

// A half sphere of radius r centred at height centreY; top = +1 for the upper half.
std::vector<std::array<float, 4>> HalfSphereProfile(float r, float centreY, float top, int rings) {
    std::vector<std::array<float, 4>> profile;
    for (int i = 0; i <= rings; ++i) {
        // From the pole (i = 0) to the equator (i = rings), ordered bottom to top overall.
        int k = top > 0 ? rings - i : i;
        // The angle from the pole. With 3 rings the upper half takes k = 3, 2, 1, 0, that is 90,
        // 60, 30 and 0 degrees, and the lower half the reverse, so both profiles climb and can be
        // joined end to end.
        float polar = 0.5f * kPi * k / rings;
        float outward = std::sin(polar), up = std::cos(polar) * top;
        profile.push_back({r * outward, centreY + r * up, outward, up});
    }
    return profile;
}

MeshData MakeBox() {
    MeshBuilder b;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // Each face gets four vertices of its own, 24 in all, so its normal stays flat; u and
            // v are the other two axes, spanning the face.
            Vector3 n = axes[axis] * side;
            Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            Vector3 c = n * 0.5f;
            b.Quad(b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 0}), b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 0}),
                   b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 1}), b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 1}));
        }
    return b.Finish();
}

MeshData MakeSphere(Tessellation t) {
    MeshBuilder b(t);
    auto profile = HalfSphereProfile(0.5f, 0, -1, t.rings);
    auto upper = HalfSphereProfile(0.5f, 0, 1, t.rings);
    // The lower half already ends on the equator, so the upper half's first point is left out;
    // keeping it would add a band of triangles with no area.
    profile.insert(profile.end(), upper.begin() + 1, upper.end());
    b.Lathe(profile);
    return b.Finish();
}

MeshData MakeCapsule(Tessellation t) {
    MeshBuilder b(t);
    auto profile = HalfSphereProfile(0.5f, -0.5f, -1, t.rings);
    auto upper = HalfSphereProfile(0.5f, 0.5f, 1, t.rings);
    // Here both equators stay, at y = -0.5 and y = 0.5: the band Lathe draws between them is the
    // capsule's straight side.
    profile.insert(profile.end(), upper.begin(), upper.end());
    b.Lathe(profile);
    return b.Finish();
}

MeshData MakeCylinder(Tessellation t) {
    MeshBuilder b(t);
    // The side and the caps have separate rim vertices at the same places, so shading keeps a hard
    // edge there.
    b.Lathe({{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
    b.Disc(0.5f, 1, 1);
    b.Disc(0.5f, -1, -1);
    return b.Finish();
}

MeshData MakeFlat(const Vector3& u, const Vector3& v, const Vector3& normal, float size) {
    MeshBuilder b;
    float h = size * 0.5f;
    b.Quad(b.Vertex(-u * h - v * h, normal, {0, 0}), b.Vertex(u * h - v * h, normal, {1, 0}),
           b.Vertex(u * h + v * h, normal, {1, 1}), b.Vertex(-u * h + v * h, normal, {0, 1}));
    return b.Finish();
}

MeshData Make(MeshKind kind, Tessellation t) {
    switch (kind) {
        case MeshKind::Sphere: return MakeSphere(t);
        case MeshKind::Capsule: return MakeCapsule(t);
        case MeshKind::Cylinder: return MakeCylinder(t);
        case MeshKind::Plane: return MakeFlat({1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 10);
        case MeshKind::Quad: return MakeFlat({1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1);
        default: return MakeBox();
    }
}

}  // namespace

float BoundingRadius(MeshKind kind) {
    // Measured from the origin over the High meshes: about 0.87 for the box, 1 for the capsule and
    // 7.07 for the plane, whose corners lie 5 m out on two axes.
    static const auto radii = [] {
        std::array<float, static_cast<int>(MeshKind::Count)> made{};
        for (int i = 0; i < static_cast<int>(MeshKind::Count); ++i)
            for (const MeshVertex& v : BuiltinMesh(static_cast<MeshKind>(i)).vertices)
                made[i] = std::max(made[i], glm::length(v.position));
        return made;
    }();
    const int index = static_cast<int>(kind);
    return radii[index >= 0 && index < static_cast<int>(MeshKind::Count) ? index : 0];
}

MeshDetail DetailForScreenRadius(float pixels) {
    // The limits belong to the finer side: exactly 12 pixels is Medium, exactly 50 is High.
    if (pixels < 12) return MeshDetail::Low;
    if (pixels < 50) return MeshDetail::Medium;
    return MeshDetail::High;
}

const MeshData& BuiltinMesh(MeshKind kind, MeshDetail detail) {
    constexpr int kinds = static_cast<int>(MeshKind::Count), details = static_cast<int>(MeshDetail::Count);
    // Built whole before the first reference is returned and not changed after, so references stay
    // good for the run.
    static const auto meshes = [] {
        std::array<std::array<MeshData, details>, kinds> made;
        for (int k = 0; k < kinds; ++k)
            for (int d = 0; d < details; ++d) made[k][d] = Make(static_cast<MeshKind>(k), kTessellations[d]);
        return made;
    }();
    const int k = static_cast<int>(kind), d = static_cast<int>(detail);
    // A kind out of range gives the box, a detail out of range the finest.
    return meshes[k >= 0 && k < kinds ? k : 0][d >= 0 && d < details ? d : details - 1];
}

}  // namespace engine

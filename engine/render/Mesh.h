#pragma once
// The built-in shapes every visible object is made of. Sizes follow the usual primitive
// conventions so scene data reads naturally: a 1 m box, a sphere of 1 m diameter, a capsule and a
// cylinder 2 m tall and 1 m across, a 10 m ground plane, a 1 m quad facing -Z.
// Geometry is plain CPU data; the GL renderer uploads each kind once.
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Quad, Count };

// Round shapes come in three tessellations; the renderer picks one by size on screen, since a
// software renderer pays for every triangle. Flat-sided shapes are the same at every detail.
enum class MeshDetail { Low, Medium, High, Count };
// The detail that keeps a shape of this radius on screen (pixels) looking round.
MeshDetail DetailForScreenRadius(float pixels);

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    // The normal averaged over every vertex at this position, so an outline shell pushed along it
    // stays closed at hard edges (a box's corners).
    Vector3 smoothNormal;
    Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    // Triangles, clockwise seen from outside (the left-handed convention).
    std::vector<std::uint32_t> indices;
};

// Built on first use and kept for the run.
const MeshData& BuiltinMesh(MeshKind kind, MeshDetail detail = MeshDetail::High);
// The radius of the sphere about the shape's origin that holds all of it (for culling).
float BoundingRadius(MeshKind kind);

}  // namespace engine

#pragma once
// The built-in shapes on the GPU, all in one vertex and one index buffer behind one vertex
// array: switching vertex arrays between draws costs a software renderer more than the draws.
// Attributes: 0 position, 1 normal, 2 smoothed normal, 3 texture coordinate.
#include "engine/render/Mesh.h"
#include "engine/render/RenderPassTimes.h"
#include "engine/render/gl/GlIndexedBuffers.h"

#include <array>

namespace engine {

class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    // Before a pass of Draw calls (other drawing binds vertex arrays of its own).
    void Bind() const;
    void Draw(MeshKind kind, MeshDetail detail = MeshDetail::High);
    // Everything drawn since made.
    const SubmittedGeometry& submitted() const { return submittedGeometry; }

private:
    GlIndexedBuffers buffers;
    SubmittedGeometry submittedGeometry;
    std::array<std::array<GlIndexRange, static_cast<int>(MeshDetail::Count)>, static_cast<int>(MeshKind::Count)> ranges{};
};

}  // namespace engine

/*
 * Packs each built-in shape at each detail level into one upload at construction, remembering
 * where each landed, and later draws a shape by its range while counting what was submitted. Bind
 * has to come before Draw, which relies on the bound vertex array.
 */
#include "engine/render/gl/GlMeshes.h"

#include <GL/glew.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

GlMeshes::GlMeshes() {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int k = 0; k < static_cast<int>(MeshKind::Count); ++k)
        for (int d = 0; d < static_cast<int>(MeshDetail::Count); ++d) {
            const MeshData& mesh = BuiltinMesh(static_cast<MeshKind>(k), static_cast<MeshDetail>(d));
            // Recorded before appending, while the current sizes are still this mesh's start:
            // after a first mesh of 24 vertices and 36 indices, the second starts at index 36,
            // vertex 24.
            ranges[k][d] = {int(indices.size()), int(mesh.indices.size()), int(vertices.size()), int(mesh.vertices.size())};
            AppendRangeIndices(indices, mesh.indices, int(vertices.size()));
            vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        }

    buffers = UploadIndexed(vertices.data(), vertices.size() * sizeof(MeshVertex), indices);
    FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    FloatAttribute(2, 3, sizeof(MeshVertex), offsetof(MeshVertex, smoothNormal));
    FloatAttribute(3, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    // Unbound so that later index buffer bindings do not change this vertex array.
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() { DeleteIndexed(buffers); }

void GlMeshes::Bind() const { glBindVertexArray(buffers.vertexArray); }

void GlMeshes::Draw(MeshKind kind, MeshDetail detail) {
    const int k = static_cast<int>(kind), d = static_cast<int>(detail);
    // An unknown kind falls back to the first shape, an unknown detail to High, so the lookup
    // stays inside the table.
    const GlIndexRange& range = ranges[k >= 0 && k < static_cast<int>(MeshKind::Count) ? k : 0]
                               [d >= 0 && d < static_cast<int>(MeshDetail::Count) ? d : static_cast<int>(MeshDetail::High)];
    DrawIndexRange(range);
    submittedGeometry.Add(range.indexCount, range.vertexCount);
}

}  // namespace engine

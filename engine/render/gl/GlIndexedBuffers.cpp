/*
 * Uploads packed vertices and indices behind one vertex array and draws parts of them by range.
 * AppendRangeIndices and DrawIndexRange come in matching pairs, one per platform: the base vertex
 * is added either while packing or while drawing, so a change to one needs the same in the other.
 */
#include "engine/render/gl/GlIndexedBuffers.h"

#include <GL/glew.h>

namespace engine {

GlIndexedBuffers UploadIndexed(const void* vertices, std::size_t vertexBytes, const std::vector<std::uint32_t>& indices) {
    GlIndexedBuffers buffers;
    glGenVertexArrays(1, &buffers.vertexArray);
    // Bound before the index buffer, because a vertex array records that binding.
    glBindVertexArray(buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices, GL_STATIC_DRAW);
    glGenBuffers(1, &buffers.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    return buffers;
}

void FloatAttribute(unsigned location, int components, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Takes its data from the buffer bound to GL_ARRAY_BUFFER at this moment, so it has to follow
    // UploadIndexed before another vertex buffer is bound.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

void DeleteIndexed(GlIndexedBuffers& buffers) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertexBuffer);
    glDeleteBuffers(1, &buffers.indexBuffer);
    // With the names at zero, a second call deletes nothing.
    buffers = {};
}

#ifdef __EMSCRIPTEN__
// WebGL 2 draws with no base vertex, so the packed indices point at the packed vertices directly.
void AppendRangeIndices(std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& mesh, int baseVertex) {
    // With a base vertex of 100, index 2 is stored as 102.
    for (std::uint32_t index : mesh) indices.push_back(index + std::uint32_t(baseVertex));
}

void DrawIndexRange(const GlIndexRange& range) {
    glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(std::size_t(range.firstIndex) * sizeof(std::uint32_t)));
}
#else
// Indices stay relative to their own mesh; the base vertex is added by the draw.
void AppendRangeIndices(std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& mesh, int) {
    indices.insert(indices.end(), mesh.begin(), mesh.end());
}

void DrawIndexRange(const GlIndexRange& range) {
    // The offset is in bytes: firstIndex 36 becomes 144.
    glDrawElementsBaseVertex(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(std::size_t(range.firstIndex) * sizeof(std::uint32_t)), range.baseVertex);
}
#endif

}  // namespace engine

#pragma once
// One indexed upload — a vertex array with its vertex and index buffers — and the part of it one
// draw takes. The built-in shapes and the models both pack many meshes into one upload.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct GlIndexRange {
    int firstIndex = 0;
    int indexCount = 0;
    int baseVertex = 0;
    int vertexCount = 0;
};

// Appends one mesh's indices to a packed upload whose vertices for that mesh start at `baseVertex`.
void AppendRangeIndices(std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& mesh, int baseVertex);

struct GlIndexedBuffers {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

// Makes and fills the buffers, leaving the vertex array bound so the caller declares its
// attributes (FloatAttribute) and then unbinds it.
GlIndexedBuffers UploadIndexed(const void* vertices, std::size_t vertexBytes, const std::vector<std::uint32_t>& indices);
// A float attribute of `components` values at `offset` in vertices `stride` bytes apart.
void FloatAttribute(unsigned location, int components, std::size_t stride, std::size_t offset);
// Deletes what UploadIndexed made and empties `buffers`.
void DeleteIndexed(GlIndexedBuffers& buffers);
// Draws the range as triangles from the bound vertex array.
void DrawIndexRange(const GlIndexRange& range);

}  // namespace engine

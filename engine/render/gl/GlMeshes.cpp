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
            ranges[k][d] = {int(indices.size()), int(mesh.indices.size()), int(vertices.size()), int(mesh.vertices.size())};
            vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
            indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
        }

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint location, int components, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 3, offsetof(MeshVertex, smoothNormal));
    attribute(3, 2, offsetof(MeshVertex, uv));
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlMeshes::Bind() const { glBindVertexArray(vertexArray); }

void GlMeshes::Draw(MeshKind kind, MeshDetail detail) {
    const int k = static_cast<int>(kind), d = static_cast<int>(detail);
    const Range& range = ranges[k >= 0 && k < static_cast<int>(MeshKind::Count) ? k : 0]
                               [d >= 0 && d < static_cast<int>(MeshDetail::Count) ? d : static_cast<int>(MeshDetail::High)];
    glDrawElementsBaseVertex(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(std::uint32_t)), range.baseVertex);
    submittedGeometry.Add(range.indexCount, range.vertexCount);
}

}  // namespace engine

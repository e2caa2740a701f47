#include "engine/render/gl/GlMeshes.h"

#include <GL/glew.h>

#include <cstddef>

namespace engine {

GlMeshes::~GlMeshes() {
    for (Uploaded& mesh : meshes) {
        if (!mesh.vertexArray) continue;
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
}

GlMeshes::Uploaded& GlMeshes::Get(MeshKind kind) {
    int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(MeshKind::Count)) index = 0;
    Uploaded& mesh = meshes[index];
    if (mesh.vertexArray) return mesh;

    const MeshData& data = BuiltinMesh(static_cast<MeshKind>(index));
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);

    auto attribute = [](GLuint location, int components, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 3, offsetof(MeshVertex, smoothNormal));
    attribute(3, 2, offsetof(MeshVertex, uv));
    glBindVertexArray(0);
    mesh.indexCount = static_cast<int>(data.indices.size());
    return mesh;
}

void GlMeshes::Draw(MeshKind kind) {
    Uploaded& mesh = Get(kind);
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine

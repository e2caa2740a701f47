#pragma once
// The built-in shapes on the GPU: one vertex array per kind, uploaded on first use.
// Attributes: 0 position, 1 normal, 2 smoothed normal, 3 texture coordinate.
#include "engine/render/Mesh.h"

#include <array>

namespace engine {

class GlMeshes {
public:
    GlMeshes() = default;
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    void Draw(MeshKind kind);

private:
    struct Uploaded {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    Uploaded& Get(MeshKind kind);

    std::array<Uploaded, static_cast<int>(MeshKind::Count)> meshes{};
};

}  // namespace engine

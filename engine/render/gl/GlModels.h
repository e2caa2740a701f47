#pragma once
// Models on the GPU: each model's primitives in one vertex and one index buffer behind one
// vertex array, and its images as mipmapped textures, uploaded the first time it is drawn and
// let go once the model is gone. Attributes: 0 position, 1 normal, 2 smoothed normal,
// 3 texture coordinate, 4 joints, 5 weights (as GlMeshes, plus skinning).
#include "engine/core/Ref.h"
#include "engine/render/Model.h"
#include "engine/render/RenderFrame.h"

#include <unordered_map>
#include <vector>

namespace engine {

class GlProgram;

class GlModels {
public:
    GlModels() = default;
    ~GlModels();
    GlModels(const GlModels&) = delete;
    GlModels& operator=(const GlModels&) = delete;

    // The frame's model primitives `first` to `last` (exclusive) with `surface` (static) or
    // `skinnedSurface`, both already given the frame's light, fog and shadow uniforms.
    // Returns the draw calls made.
    int DrawSurfaces(const RenderFrame& frame, int first, int last, GlProgram& surface, GlProgram& skinnedSurface,
                     const Frustum& view);
    // The opaque shadow casters into the bound shadow map, with the depth programs.
    int DrawShadowCasters(const RenderFrame& frame, const glm::mat4& shadowFromWorld, GlProgram& depth, GlProgram& skinnedDepth,
                          const Frustum& sunView);
    // One primitive at rest with whatever program is bound (outline masks and shells).
    void DrawPrimitive(const Model& model, int mesh, int primitive);
    // Someone else bound a vertex array (the shapes'): the next draw binds the model's again.
    void ForgetBinding() { bound = nullptr; }
    // Lets go of models that no longer exist; once a frame.
    void ForgetDead();

private:
    struct Range {
        int firstIndex = 0;
        int indexCount = 0;
        int baseVertex = 0;
    };
    struct Uploaded {
        Ref<Model> source;
        unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        std::vector<std::vector<Range>> ranges;  // per mesh, per primitive
        std::vector<unsigned> textures;          // per image
    };

    Uploaded& Upload(const Model& model);
    static void Release(Uploaded& uploaded);
    static void Draw(const Uploaded& uploaded, int mesh, int primitive);

    std::unordered_map<const Model*, Uploaded> uploaded;
    const Uploaded* bound = nullptr;  // whose vertex array is bound, within one pass
};

}  // namespace engine

#pragma once
// Models on the GPU: each model's primitives in one vertex and one index buffer behind one
// vertex array, uploaded the first time it is drawn and let go once the model is gone; their
// images decoded into mipmapped textures, one per image however many models share it. Parts
// that stand still and draw alike are merged per cell (see ModelBatcher) into buffers in world
// space, built the first time such a batch is drawn. Attributes: 0 position, 1 normal, 2 smoothed normal,
// 3 texture coordinate, 4 joints, 5 weights (as GlMeshes, plus skinning), 8 the file's vertex
// colour; a batch's instead of skinning 6 colour and 7 emission.
#include "engine/core/Ref.h"
#include "engine/render/DrawCulling.h"
#include "engine/render/Model.h"
#include "engine/render/ModelBatcher.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderPassTimes.h"
#include "engine/render/gl/GlIndexedBuffers.h"
#include "engine/render/gl/GlSurfacePrograms.h"

#include <cstdint>
#include <functional>
#include <memory>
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

    // The surface program of a variant, in use and given the frame's light, fog and shadow uniforms.
    using SurfaceProgramFor = std::function<GlProgram&(const SurfaceVariant&)>;

    // Decides this frame's batches (see ModelBatcher::Group) and lets go of the buffers of those
    // gone; once a frame, before drawing it. Models' vertex colours are drawn when `shading` says.
    void Group(const RenderFrame& frame, const BatchShading& shading);
    // The frame's model primitives `first` to `last` (exclusive) that are in `view` and kept by
    // `culling`. Returns the draw calls made.
    int DrawSurfaces(const RenderFrame& frame, int first, int last, const SurfaceProgramFor& programFor, const Frustum& view,
                     const DrawCulling& culling);
    // The opaque shadow casters that stood still (`still`) or the others into the bound shadow
    // map, with the depth programs; `drawnAt` hears the bounding sphere of each drawn.
    using DrawnAt = std::function<void(Vector3 centre, float radius)>;
    int DrawShadowCasters(const RenderFrame& frame, const glm::mat4& shadowFromWorld, GlProgram& depth, GlProgram& skinnedDepth,
                          const Frustum& sunView, const DrawCulling& casters, bool still, const DrawnAt& drawnAt);
    // See ModelBatcher::stillCasters; valid after Group.
    std::uint64_t stillCasters() const { return batcher.stillCasters(); }
    // One primitive at rest with whatever program is bound (outline masks and shells).
    void DrawPrimitive(const Model& model, int mesh, int primitive);
    // Someone else bound a vertex array (the shapes'): the next draw binds the model's again.
    void ForgetBinding() { bound = nullptr; }
    // Lets go of models that no longer exist; once a frame.
    void ForgetDead();
    // Everything drawn since made.
    const SubmittedGeometry& submitted() const { return submittedGeometry; }
    // The quality level's texture filtering, on top of what each model's samplers ask.
    void SetFiltering(float anisotropy, bool blendMipLevels);

private:
    struct Uploaded {
        Ref<Model> source;
        GlIndexedBuffers buffers;
        std::vector<std::vector<GlIndexRange>> ranges;  // per mesh, per primitive
        std::vector<unsigned> textures;          // per image, owned by `textures` below
    };
    struct Baked {
        GlIndexedBuffers buffers;
        int indexCount = 0, vertexCount = 0;
    };
    // A batch's vertex: in world space, its part's tint in it.
    struct BakedVertex {
        Vector3 position;
        Vector3 normal;
        Vector3 smoothNormal;
        Vector2 uv;
        Color color;  // the file's vertex colour
        Color tint;   // the part's colour
        Vector3 emission;
    };
    struct Texture {
        std::weak_ptr<const ModelImage> image;
        unsigned texture = 0;
    };

    Uploaded& Upload(const Model& model);
    const Baked& Bake(const RenderFrame& frame, const ModelBatch& batch);
    // Binds the draw's textures and face culling and returns its program, in use; a `batch`
    // takes its colours from its vertices.
    GlProgram& UseMaterial(const ModelDraw& draw, const SurfaceProgramFor& programFor, bool batch);
    // Freshly filled buffers with a vertex array laid out as ModelVertex, or as BakedVertex.
    static GlIndexedBuffers Fill(const std::vector<ModelVertex>& vertices, const std::vector<std::uint32_t>& indices);
    static GlIndexedBuffers Fill(const std::vector<BakedVertex>& vertices, const std::vector<std::uint32_t>& indices);
    unsigned TextureOf(const std::shared_ptr<const ModelImage>& image);
    static void Release(Uploaded& uploaded);
    // A GL sampler object for the file's sampler under the quality level's filtering.
    unsigned SamplerFor(const ModelSampler& sampler);
    void ReleaseSamplers();
    void Draw(const Uploaded& uploaded, int mesh, int primitive);
    void DrawBaked(const Baked& baked);

    std::unordered_map<const Model*, Uploaded> uploaded;
    ModelBatcher batcher;
    std::unordered_map<std::uint64_t, Baked> baked;  // by the batch's serial
    std::vector<char> batchDrawn;                    // within one pass
    std::unordered_map<const ModelImage*, Texture> textures;
    std::unordered_map<int, unsigned> samplers;  // by the sampler's four choices as bits
    float anisotropy = 1;
    bool blendMipLevels = true;
    bool vertexColors = true;  // this frame's (see Group)
    SubmittedGeometry submittedGeometry;
    const void* bound = nullptr;  // whose vertex array is bound, within one pass
};

}  // namespace engine

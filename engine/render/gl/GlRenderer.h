#pragma once
// Draws a RenderFrame with OpenGL 3.3 core: a sun shadow map, lit and unlit surfaces (shapes and
// models, skinned ones too) with fog,
// see-through surfaces, particles and outline shells, into an off-screen target at the render scale that is
// then scaled onto the window. Needs a current GL context for its whole life.
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/RenderPassTimes.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlModels.h"
#include "engine/render/gl/GlParticles.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

namespace engine {

// For GlRenderer::TimePass, kept out of this header's includes.
double PassClockMilliseconds();
void FinishGpuWork();

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Into the default framebuffer, which is `windowSize` pixels.
    void Draw(const RenderFrame& frame, Vector2 windowSize, const RenderOptions& options);

    GlTextures& textures() { return textureCache; }
    int lastDrawCalls() const { return drawCalls; }
    const RenderPassTimes& lastPassTimes() const { return passTimes; }
    // Waits for the GPU after each pass, so the pass times are what the passes cost (benchmarks).
    void SetFinishEachPass(bool finish) { finishEachPass = finish; }
    // Runs `pass` and writes its time into `slot` (finished first when asked): the UI, drawn by
    // the caller, is timed the same way.
    template <typename Pass>
    void TimePass(float RenderPassTimes::*slot, Pass&& pass);

private:
    struct Target {
        unsigned framebuffer = 0;
        unsigned color = 0;         // a texture; a renderbuffer when multisampled
        unsigned depthStencil = 0;  // a renderbuffer; none for the resolved target
        int width = 0, height = 0, samples = 0;
    };

    void EnsureTargets(int width, int height, int samples);
    void EnsureShadowMap(int size);
    glm::mat4 DrawShadowMap(const RenderFrame& frame, const RenderOptions& options, float focalPixels);
    void DrawSurfaces(const RenderFrame& frame, const glm::mat4& clipFromWorld, const glm::mat4& shadowFromWorld,
                      bool shadows, float focalPixels);
    void SetSceneUniforms(GlProgram& program, const RenderFrame& frame, const glm::mat4& clipFromWorld,
                          const glm::mat4& shadowFromWorld, bool shadows);
    void DrawItems(const RenderFrame& frame, size_t first, size_t last, const Frustum& view, float focalPixels);
    void DrawOutlines(const RenderFrame& frame, const glm::mat4& clipFromWorld, Vector2 viewport);
    void Present(Vector2 windowSize);

    GlMeshes meshes;
    GlModels models;
    GlParticles particles;
    GlTextures textureCache;
    GlProgram surface;
    GlProgram skinnedSurface;
    GlProgram depth;
    GlProgram skinnedDepth;
    GlProgram outline;
    GlProgram present;
    unsigned emptyVertexArray = 0;  // core profile draws need one bound, even without attributes
    Target scene;     // what the frame is drawn into, multisampled when asked
    Target resolved;  // the multisampled target resolved, before scaling onto the window
    unsigned shadowFramebuffer = 0;
    unsigned shadowTexture = 0;
    int shadowSize = 0;
    int drawCalls = 0;
    RenderPassTimes passTimes;
    bool finishEachPass = false;
};

template <typename Pass>
void GlRenderer::TimePass(float RenderPassTimes::*slot, Pass&& pass) {
    const double start = PassClockMilliseconds();
    pass();
    if (finishEachPass) FinishGpuWork();
    passTimes.*slot = float(PassClockMilliseconds() - start);
}

}  // namespace engine

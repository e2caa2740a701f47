#pragma once
// Draws a RenderFrame with OpenGL 3.3 core: a sun shadow map, lit and unlit surfaces (shapes and
// models, skinned ones too) with fog, the sky, see-through surfaces, particles and outline
// shells, into an off-screen target at the render scale that is smoothed there, then given its
// glow and scaled onto the window. Needs a current GL context for its whole life.
#include "engine/core/Math.h"
#include "engine/render/DrawCulling.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/RenderPassTimes.h"
#include "engine/render/gl/GlBloom.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlModels.h"
#include "engine/render/gl/GlParticles.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlSky.h"
#include "engine/render/gl/GlSurfacePrograms.h"
#include "engine/render/gl/GlTextures.h"

#include <array>
#include <memory>
#include <vector>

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
    // Runs `pass` and writes its time and geometry into `slot` (finished first when asked): the
    // UI, drawn by the caller, is timed the same way.
    template <typename Pass>
    void TimePass(RenderPassTimes::Pass slot, Pass&& pass);

private:
    struct Target {
        unsigned framebuffer = 0;
        unsigned color = 0;         // a texture; a renderbuffer when multisampled
        unsigned depthStencil = 0;  // a renderbuffer; none for the resolved target
        int width = 0, height = 0, samples = 0;
    };

    // What every surface of the frame is drawn with.
    struct SurfaceView {
        glm::mat4 clipFromWorld;
        Frustum frustum;
        DrawCulling culling;
        glm::mat4 shadowFromWorld;
        int shadowTaps;  // 0: no shadows
        float focalPixels;
        float exposure;
    };

    SubmittedGeometry Submitted() const;
    // The view's targets at its size; `smoothing` adds the one its smoothed copy goes into.
    void EnsureTargets(int width, int height, int samples, bool smoothing);
    glm::mat4 DrawShadowMap(const RenderFrame& frame, const RenderOptions& options, float aspect, float focalPixels);
    void DrawShapeCasters(const RenderFrame& frame, const glm::mat4& shadowFromWorld, const Frustum& sunView,
                          const DrawCulling& casters, float focalPixels);
    // The part's program in use, its frame-wide uniforms set on its first use in the frame.
    GlProgram& SurfaceProgram(const RenderFrame& frame, const SurfaceView& view, SurfaceVariant variant);
    void DrawSurface(const RenderFrame& frame, const SurfaceView& view, const DrawItem& item);
    // The frame's model primitives `first` to `last`; returns the draw calls made.
    int DrawModels(const RenderFrame& frame, const SurfaceView& view, int first, int last);
    void DrawOpaque(const RenderFrame& frame, const SurfaceView& view);
    void DrawSeeThrough(const RenderFrame& frame, const SurfaceView& view);
    void DrawOutlines(const RenderFrame& frame, const glm::mat4& clipFromWorld, Vector2 viewport);
    // Full-screen draws: no depth, stencil, blending or culling, the empty vertex array bound.
    void BeginScreenDraw();
    // The view smoothed into the smoothed target, at its own size; returns that target's texture.
    unsigned Smooth();
    // `view` (the view's texture, smoothed or not) onto the window, with its glow.
    void Present(unsigned view, Vector2 windowSize, const RenderOptions& options);
    GlProgram& PresentProgram(bool bloom);

    GlMeshes meshes;
    GlModels models;
    GlParticles particles;
    GlTextures textureCache;
    GlSurfacePrograms surfaces;
    GlSky sky;
    GlBloom bloom;
    GlProgram depth;
    GlProgram skinnedDepth;
    GlProgram outline;
    GlProgram smoother;
    std::array<std::unique_ptr<GlProgram>, 2> presentPrograms;  // without and with the glow
    std::vector<GlProgram*> preparedPrograms;                    // given this frame's uniforms
    unsigned emptyVertexArray = 0;  // core profile draws need one bound, even without attributes
    Target scene;     // what the frame is drawn into, multisampled when asked
    Target resolved;  // the multisampled target resolved, before scaling onto the window
    Target smoothed;  // the view with its edges smoothed, before scaling onto the window
    GlShadowMap shadowMap;
    int drawCalls = 0;
    RenderPassTimes passTimes;
    bool finishEachPass = false;
};

template <typename Pass>
void GlRenderer::TimePass(RenderPassTimes::Pass slot, Pass&& pass) {
    const double start = PassClockMilliseconds();
    const SubmittedGeometry before = Submitted();
    pass();
    if (finishEachPass) FinishGpuWork();
    const SubmittedGeometry after = Submitted();
    passTimes[slot] = {float(PassClockMilliseconds() - start), after.triangles - before.triangles, after.vertices - before.vertices};
}

}  // namespace engine

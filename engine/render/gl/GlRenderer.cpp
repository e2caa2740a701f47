#include "engine/render/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlShaderSources.h"

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// The sun casts shadows within this many metres (each way) of what the camera looks at.
constexpr float kShadowHalfExtent = 30;
constexpr float kShadowDepth = 200;

glm::mat3 NormalMatrix(const glm::mat4& world) { return glm::transpose(glm::inverse(glm::mat3(world))); }

// How round a part must be drawn: by its radius on screen, for a view whose vertical focal
// length is `focalPixels`.
MeshDetail DetailFor(const DrawItem& item, float focalPixels) {
    return DetailForScreenRadius(item.boundsRadius * focalPixels / std::max(item.cameraDistance, 0.01f));
}

void DeleteTarget(unsigned& framebuffer, unsigned& color, unsigned& depthStencil, int samples) {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color && samples > 1) glDeleteRenderbuffers(1, &color);
    else if (color) glDeleteTextures(1, &color);
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    framebuffer = color = depthStencil = 0;
}

void MakeTarget(unsigned& framebuffer, unsigned& color, unsigned* depthStencil, int width, int height, int samples) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 1) {
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    } else {
        // A texture, so presenting is a textured draw: scaled blits are slow on software GL.
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (depthStencil) {
        glGenRenderbuffers(1, depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, *depthStencil);
        if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *depthStencil);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render target {}x{} ({} samples) is incomplete", width, height, samples);
}

}  // namespace

GlRenderer::GlRenderer()
    : surface("Surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment),
      skinnedSurface("SkinnedSurface", shaders::WithSkinning(shaders::kSurfaceVertex).c_str(), shaders::kSurfaceFragment),
      depth("Depth", shaders::kDepthVertex, shaders::kDepthFragment),
      skinnedDepth("SkinnedDepth", shaders::WithSkinning(shaders::kDepthVertex).c_str(), shaders::kDepthFragment),
      outline("Outline", shaders::kOutlineVertex, shaders::kFlatFragment),
      present("Present", shaders::kPresentVertex, shaders::kPresentFragment) {
    glGenVertexArrays(1, &emptyVertexArray);
}

GlRenderer::~GlRenderer() {
    DeleteTarget(scene.framebuffer, scene.color, scene.depthStencil, scene.samples);
    DeleteTarget(resolved.framebuffer, resolved.color, resolved.depthStencil, 0);
    glDeleteVertexArrays(1, &emptyVertexArray);
    if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowTexture) glDeleteTextures(1, &shadowTexture);
}

void GlRenderer::EnsureTargets(int width, int height, int samples) {
    if (scene.framebuffer && scene.width == width && scene.height == height && scene.samples == samples) return;
    DeleteTarget(scene.framebuffer, scene.color, scene.depthStencil, scene.samples);
    DeleteTarget(resolved.framebuffer, resolved.color, resolved.depthStencil, 0);
    MakeTarget(scene.framebuffer, scene.color, &scene.depthStencil, width, height, samples);
    if (samples > 1) MakeTarget(resolved.framebuffer, resolved.color, nullptr, width, height, 0);
    scene.width = resolved.width = width;
    scene.height = resolved.height = height;
    scene.samples = samples;
}

void GlRenderer::EnsureShadowMap(int size) {
    if (shadowTexture && shadowSize == size) return;
    if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowTexture) glDeleteTextures(1, &shadowTexture);
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    shadowSize = size;
}

glm::mat4 GlRenderer::DrawShadowMap(const RenderFrame& frame, const RenderOptions& options, float focalPixels) {
    EnsureShadowMap(std::clamp(options.shadowMapSize, 256, 8192));

    // Centre the square on what the camera looks at, snapped to whole texels so it does not shimmer.
    Vector3 direction = frame.lightDirection;
    Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Quaternion rotation = LookRotation(direction, up);
    Vector3 centre = glm::inverse(rotation) * (frame.cameraPosition + frame.cameraForward * (kShadowHalfExtent * 0.6f));
    float texel = 2 * kShadowHalfExtent / float(shadowSize);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    Vector3 eye = rotation * (centre - Vector3(0, 0, kShadowDepth * 0.5f));
    glm::mat4 shadowFromWorld = OrthoClipFromCamera(kShadowHalfExtent, kShadowHalfExtent, 0.1f, kShadowDepth) *
                                CameraFromPose(eye, rotation);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, shadowSize, shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // flat parts (planes, quads) cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    depth.Use();
    meshes.Bind();
    const Frustum sunView(shadowFromWorld);
    for (int i = 0; i < frame.opaqueCount; ++i) {
        const DrawItem& item = frame.items[i];
        if (!item.castShadows || item.material->IsUnlit() || !sunView.Intersects(item.boundsCentre, item.boundsRadius)) continue;
        depth.Set("uClipFromMesh", shadowFromWorld * item.meshToWorld);
        meshes.Draw(item.mesh, DetailFor(item, focalPixels));
        ++drawCalls;
    }
    drawCalls += models.DrawShadowCasters(frame, shadowFromWorld, depth, skinnedDepth, sunView);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // From clip space to the map's [0, 1] range is done in the surface shader.
    return shadowFromWorld;
}

void GlRenderer::SetSceneUniforms(GlProgram& program, const RenderFrame& frame, const glm::mat4& clipFromWorld,
                                  const glm::mat4& shadowFromWorld, bool shadows) {
    program.Use();
    program.Set("uClipFromWorld", clipFromWorld);
    program.Set("uShadowFromWorld", shadowFromWorld);
    program.Set("uShadows", shadows ? 1 : 0);
    program.Set("uLightDirection", frame.lightDirection);
    program.Set("uLightColor", frame.hasLight ? frame.lightColor : Vector3(0));
    program.Set("uAmbient", frame.ambient);
    program.Set("uCameraPosition", frame.cameraPosition);
    program.Set("uFog", frame.fog ? 1 : 0);
    program.Set("uFogColor", Vector3(frame.fogColor.r, frame.fogColor.g, frame.fogColor.b));
    program.Set("uFogRange", Vector2(frame.fogStart, frame.fogEnd));
    program.Set("uTexture", 0);
    program.Set("uShadowMap", 1);
    program.Set("uEmissiveTexture", 2);
    program.Set("uEmissive", Vector3(0));
    program.Set("uEmissiveTextured", 0);
}

void GlRenderer::DrawItems(const RenderFrame& frame, size_t first, size_t last, const Frustum& view, float focalPixels) {
    surface.Use();
    meshes.Bind();
    models.ForgetBinding();
    for (size_t i = first; i < last; ++i) {
        const DrawItem& item = frame.items[i];
        if (!view.Intersects(item.boundsCentre, item.boundsRadius)) continue;
        const Material& material = *item.material;
        surface.Set("uWorld", item.meshToWorld);
        surface.Set("uNormalMatrix", NormalMatrix(item.meshToWorld));
        surface.Set("uColor", item.color);
        surface.Set("uUnlit", material.IsUnlit() ? 1 : 0);
        surface.Set("uTextured", material.texture ? 1 : 0);
        if (material.texture) glBindTexture(GL_TEXTURE_2D, textureCache.Get(material.texture->file));
        meshes.Draw(item.mesh, DetailFor(item, focalPixels));
        ++drawCalls;
    }
}

void GlRenderer::DrawSurfaces(const RenderFrame& frame, const glm::mat4& clipFromWorld,
                              const glm::mat4& shadowFromWorld, bool shadows, float focalPixels) {
    SetSceneUniforms(skinnedSurface, frame, clipFromWorld, shadowFromWorld, shadows);
    SetSceneUniforms(surface, frame, clipFromWorld, shadowFromWorld, shadows);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);

    const Frustum view(clipFromWorld);
    const int opaqueModels = frame.opaqueModelCount, allModels = int(frame.models.size());
    DrawItems(frame, 0, size_t(frame.opaqueCount), view, focalPixels);
    drawCalls += models.DrawSurfaces(frame, 0, opaqueModels, surface, skinnedSurface, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(frame, size_t(frame.opaqueCount), frame.items.size(), view, focalPixels);
    drawCalls += models.DrawSurfaces(frame, opaqueModels, allModels, surface, skinnedSurface, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawOutlines(const RenderFrame& frame, const glm::mat4& clipFromWorld, Vector2 viewport) {
    if (frame.outlines.empty()) return;
    // Each outline first marks its object's silhouette in the stencil, then draws the widened
    // shell only outside it. Outlines stay visible through whatever is in front.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const float pixelsPerUnit = viewport.y / 720.0f;
    bool shapesBound = false;
    auto drawPart = [&](const OutlineDraw& part) {
        if (part.model) {
            models.DrawPrimitive(*part.model, part.modelMesh, part.primitive);
            shapesBound = false;
        } else {
            if (!shapesBound) meshes.Bind();
            models.ForgetBinding();
            shapesBound = true;
            meshes.Draw(part.mesh);
        }
        ++drawCalls;
    };
    for (size_t first = 0; first < frame.outlines.size();) {
        size_t end = first;
        while (end < frame.outlines.size() && frame.outlines[end].outlineIndex == frame.outlines[first].outlineIndex) ++end;
        const int ref = frame.outlines[first].outlineIndex % 255 + 1;

        glStencilFunc(GL_ALWAYS, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        depth.Use();
        for (size_t i = first; i < end; ++i) {
            depth.Set("uClipFromMesh", clipFromWorld * frame.outlines[i].meshToWorld);
            drawPart(frame.outlines[i]);
        }

        glStencilFunc(GL_NOTEQUAL, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        outline.Use();
        outline.Set("uClipFromWorld", clipFromWorld);
        outline.Set("uViewport", viewport);
        for (size_t i = first; i < end; ++i) {
            const OutlineDraw& part = frame.outlines[i];
            outline.Set("uWorld", part.meshToWorld);
            outline.Set("uNormalMatrix", NormalMatrix(part.meshToWorld));
            outline.Set("uWidth", part.width * pixelsPerUnit);
            outline.Set("uColor", part.color);
            drawPart(part);
        }
        first = end;
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

void GlRenderer::Present(Vector2 windowSize) {
    unsigned source = scene.color;
    if (scene.samples > 1) {
        // Resolved into a texture of the same format: the window's may differ, which a
        // multisampled blit does not allow.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
        glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, scene.width, scene.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolved.color;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, int(windowSize.x), int(windowSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    present.Use();
    present.Set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

void GlRenderer::Draw(const RenderFrame& frame, Vector2 windowSize, const RenderOptions& options) {
    drawCalls = 0;
    models.ForgetDead();
    const float scale = std::clamp(options.renderScale, 0.25f, 2.0f);
    const int samples = options.msaaSamples > 1 ? std::min(options.msaaSamples, 8) : 0;
    int width = int(windowSize.x), height = int(windowSize.y);
    // At full scale without smoothing the window's own buffer is the target: no copy to pay for.
    const bool offscreen = samples > 0 || std::abs(scale - 1) > 1e-3f;
    if (offscreen) {
        width = std::max(1, int(std::lround(windowSize.x * scale)));
        height = std::max(1, int(std::lround(windowSize.y * scale)));
        EnsureTargets(width, height, samples);
    }

    // How big a part looks decides how finely it is drawn.
    const float focalPixels = 0.5f * float(height) / std::tan(std::clamp(frame.lens.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    const bool shadows = options.shadows && frame.hasCamera && frame.hasLight && frame.lightShadows;
    glm::mat4 shadowFromWorld(1);
    passTimes = {};
    if (shadows) TimePass(&RenderPassTimes::shadows, [&] { shadowFromWorld = DrawShadowMap(frame, options, focalPixels); });

    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? scene.framebuffer : 0);
    glViewport(0, 0, width, height);
    const Color& clear = frame.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (frame.hasCamera) {
        const glm::mat4 clipFromWorld = ClipFromCamera(frame.lens, float(width) / float(height)) * frame.cameraFromWorld;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Our triangles turn clockwise seen from outside; the Z flip keeps that on screen.
        glFrontFace(GL_CW);
        TimePass(&RenderPassTimes::surfaces, [&] { DrawSurfaces(frame, clipFromWorld, shadowFromWorld, shadows, focalPixels); });
        TimePass(&RenderPassTimes::particles,
                 [&] { drawCalls += particles.Draw(frame.particles, clipFromWorld, frame.cameraFromWorld); });
        TimePass(&RenderPassTimes::outlines, [&] { DrawOutlines(frame, clipFromWorld, Vector2(width, height)); });
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    if (offscreen) TimePass(&RenderPassTimes::present, [&] { Present(windowSize); });
}

double PassClockMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FinishGpuWork() { glFinish(); }

}  // namespace engine

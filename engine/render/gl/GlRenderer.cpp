/*
 * Draws a whole frame: shadow map, opaque surfaces, sky, see-through surfaces, particles and
 * outlines, then smoothing, bloom and the copy to the window where options ask for them. Draw sets
 * the order and the passes rely on it, each starting from the GL state the one before left behind.
 * Shapes and models share the surface programs, whose frame-wide uniforms are set once a frame by
 * SurfaceProgram. The scene goes straight to the window unless an option needs a target of its
 * own.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlShaderSources.h"

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {

// Shadows are drawn this far ahead of the camera (nearer when the fog hides them sooner).
constexpr float kShadowDistance = 30;

// The centre and radius of a sphere holding what the camera sees up to `distance` ahead: the
// square the sun's shadow map covers. A sphere's shadow square does not change size as the
// camera turns, so shadow edges do not crawl.
std::pair<Vector3, float> ShadowedView(const RenderFrame& frame, float aspect, float distance) {
    // The clamp keeps the tangent finite and above zero for any field of view.
    const float tanY = std::tan(std::clamp(frame.lens.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    const float spread = tanY * tanY * (1 + aspect * aspect);  // squared slope to a far corner
    // Nearest to both the camera and the far corners, but never past the far plane.
    const float ahead = std::min(distance * (1 + spread) * 0.5f, distance);
    // The larger of the distances to the camera and to a far corner. With a tangent of 0.5, a
    // square view and distance 30, the spread is 0.5, the centre lies 22.5 ahead and both
    // distances are 22.5. With a tangent of 1 the centre would be 45 ahead, is held at 30, and the
    // far corner decides: about 42.4.
    const float radius = std::sqrt(std::max(ahead * ahead, (distance - ahead) * (distance - ahead) + distance * distance * spread));
    return {frame.cameraPosition + frame.cameraForward * ahead, radius};
}

glm::mat3 NormalMatrix(const glm::mat4& world) { return glm::transpose(glm::inverse(glm::mat3(world))); }

// How round a part must be drawn: by its radius on screen, for a view whose vertical focal
// length is `focalPixels`.
MeshDetail DetailFor(const DrawItem& item, float focalPixels) {
    // A radius of 0.5 at distance 10 with a focal length of 540 pixels is 27 pixels on screen. The
    // floor on the distance avoids dividing by zero or a negative number for a part at the camera
    // or behind it.
    return DetailForScreenRadius(item.boundsRadius * focalPixels / std::max(item.cameraDistance, 0.01f));
}

// The sample count must be the one the target was made with, as it tells whether the colour name
// is a renderbuffer or a texture. The names end at 0, so deleting twice does nothing and
// EnsureTargets can tell that no target exists.
void DeleteTarget(unsigned& framebuffer, unsigned& color, unsigned& depthStencil, int samples) {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color && samples > 1) glDeleteRenderbuffers(1, &color);
    else if (color) glDeleteTextures(1, &color);
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    framebuffer = color = depthStencil = 0;
}

// A null depthStencil makes a target with colour alone, enough for the full-screen passes. The new
// framebuffer is left bound.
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
        // The texture has a single level, and GL's default minifying filter expects mipmaps:
        // without this line it would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps filtering at the border from mixing in the opposite edge of the picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (depthStencil) {
        glGenRenderbuffers(1, depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, *depthStencil);
        // GL calls a framebuffer incomplete when its attachments differ in sample count, so this
        // follows the colour's.
        if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *depthStencil);
    }
    // An incomplete target is only logged; the caller is not told and goes on.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render target {}x{} ({} samples) is incomplete", width, height, samples);
}

}  // namespace

// The skinned shader's text is a temporary string that lives just until the GlProgram constructor
// returns, which is enough because the text is compiled in there.
GlRenderer::GlRenderer()
    : depth("Depth", shaders::kDepthVertex, shaders::kDepthFragment),
      skinnedDepth("SkinnedDepth", shaders::WithSkinning(shaders::kDepthVertex).c_str(), shaders::kDepthFragment),
      outline("Outline", shaders::kOutlineVertex, shaders::kFlatFragment),
      smoother("Smoothing", shaders::kPresentVertex, shaders::kSmoothFragment) {
    // Core GL refuses to draw without a vertex array bound, even when the shader reads no
    // attributes, so the full-screen passes bind this empty one.
    glGenVertexArrays(1, &emptyVertexArray);
}

GlRenderer::~GlRenderer() {
    DeleteTarget(scene.framebuffer, scene.color, scene.depthStencil, scene.samples);
    // These two are made without multisampling, so their colour is a texture and the count passed
    // is 0.
    DeleteTarget(resolved.framebuffer, resolved.color, resolved.depthStencil, 0);
    DeleteTarget(smoothed.framebuffer, smoothed.color, smoothed.depthStencil, 0);
    glDeleteVertexArrays(1, &emptyVertexArray);
}

SubmittedGeometry GlRenderer::Submitted() const {
    const SubmittedGeometry& shapes = meshes.submitted();
    const SubmittedGeometry& parts = models.submitted();
    return {shapes.triangles + parts.triangles, shapes.vertices + parts.vertices};
}

void GlRenderer::EnsureTargets(int width, int height, int samples, bool smoothing) {
    // Runs for each offscreen frame and rebuilds only when size, samples or the wish for smoothing
    // changed. The last test compares two yes-or-no answers: a smoothing target exists, and one is
    // wanted.
    if (scene.framebuffer && scene.width == width && scene.height == height && scene.samples == samples &&
        (smoothed.framebuffer != 0) == smoothing)
        return;
    DeleteTarget(scene.framebuffer, scene.color, scene.depthStencil, scene.samples);
    DeleteTarget(resolved.framebuffer, resolved.color, resolved.depthStencil, 0);
    DeleteTarget(smoothed.framebuffer, smoothed.color, smoothed.depthStencil, 0);
    MakeTarget(scene.framebuffer, scene.color, &scene.depthStencil, width, height, samples);
    // A multisampled renderbuffer cannot be read as a texture, so Present needs this one to
    // resolve into. With no multisampling the scene's colour is a texture already.
    if (samples > 1) MakeTarget(resolved.framebuffer, resolved.color, nullptr, width, height, 0);
    if (smoothing) MakeTarget(smoothed.framebuffer, smoothed.color, nullptr, width, height, 0);
    scene.width = resolved.width = smoothed.width = width;
    scene.height = resolved.height = smoothed.height = height;
    scene.samples = samples;
}

// Fits the shadow map around the visible part of the world and draws the casters into it through a
// callback. Returns the matrix from world to shadow space that the surface programs need later in
// the frame.
glm::mat4 GlRenderer::DrawShadowMap(const RenderFrame& frame, const RenderOptions& options, float aspect, float focalPixels) {
    // Centred on what the camera sees (see ShadowedView).
    const float distance = frame.fog ? std::min(kShadowDistance, frame.fogEnd) : kShadowDistance;
    const auto [seen, halfExtent] = ShadowedView(frame, aspect, distance);
    const Vector3 direction = frame.lightDirection;
    // The up vector must not be parallel to the light. Within about 8 degrees of vertical (a y
    // beyond 0.99) the Z axis takes over from Y.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, more so on steep faces, so that a lit
    // surface does not shadow itself.
    glPolygonOffset(2, 4);
    // Set here as well as in Draw, because the shadow pass runs before Draw sets the winding for
    // the view.
    glFrontFace(GL_CW);
    // Casters behind the camera still shade what it sees, so only their size counts here.
    const DrawCulling casters(frame.cameraPosition, frame.cameraForward, std::numeric_limits<float>::infinity(), options.minShadowSize);
    const glm::mat4 shadowFromWorld = shadowMap.Draw(
        LookRotation(direction, up), seen, halfExtent, std::clamp(options.shadowMapSize, 256, 8192), models.stillCasters(),
        [&](const glm::mat4& sunFromWorld, bool still) {
            // Taken from the matrix this call was given, so casters are tested against the very
            // region being drawn.
            const Frustum sunView(sunFromWorld);
            // Shapes keep no record of standing still: they are drawn with what moves.
            if (!still) DrawShapeCasters(frame, sunFromWorld, sunView, casters, focalPixels);
            const auto drawnAt = [&](Vector3 centre, float radius) {
                // Only casters that are not standing still are reported as having moved. Shapes
                // report themselves in DrawShapeCasters.
                if (!still) shadowMap.MovedOver(centre, radius);
            };
            drawCalls += models.DrawShadowCasters(frame, sunFromWorld, depth, skinnedDepth, sunView, casters, still, drawnAt);
        });
    glDisable(GL_POLYGON_OFFSET_FILL);
    // From clip space to the map's [0, 1] range is done in the surface shader.
    return shadowFromWorld;
}

void GlRenderer::DrawShapeCasters(const RenderFrame& frame, const glm::mat4& shadowFromWorld, const Frustum& sunView,
                                  const DrawCulling& casters, float focalPixels) {
    // A closed shape casts the same shadow from its far side alone, at half the fill; flat parts
    // (planes, quads) cast from both sides.
    glCullFace(GL_FRONT);
    depth.Use();
    meshes.Bind();
    // Binding the shapes' vertex array displaces whichever one the models had bound, so their
    // record of it has to go.
    models.ForgetBinding();
    for (int i = 0; i < frame.opaqueCount; ++i) {
        const DrawItem& item = frame.items[i];
        // Unlit shapes cast no shadow, whatever their flag says.
        if (!item.castShadows || item.material->IsUnlit() || !casters.Keeps(item.boundsCentre, item.boundsRadius) ||
            !sunView.Intersects(item.boundsCentre, item.boundsRadius))
            continue;
        if (item.mesh == MeshKind::Plane || item.mesh == MeshKind::Quad) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        depth.Set("uClipFromMesh", shadowFromWorld * item.meshToWorld);
        meshes.Draw(item.mesh, DetailFor(item, focalPixels));
        shadowMap.MovedOver(item.boundsCentre, item.boundsRadius);
        ++drawCalls;
    }
    glDisable(GL_CULL_FACE);
    // Model casters come next, and they turn culling on expecting back faces to be the ones
    // dropped.
    glCullFace(GL_BACK);
}

// Fetches the program for a variant, puts it in use and gives it the uniforms shared by the whole
// frame. The variant is a copy, so the view's shadow taps can be filled in here and callers need
// not know them.
GlProgram& GlRenderer::SurfaceProgram(const RenderFrame& frame, const SurfaceView& view, SurfaceVariant variant) {
    variant.shadowTaps = view.shadowTaps;
    GlProgram& program = surfaces.Get(variant);
    program.Use();
    // Uniform values stay with a program, so one prepared earlier in the frame needs only to be
    // put in use. The list holds addresses, so the programs must not move while the frame is
    // drawn.
    if (std::find(preparedPrograms.begin(), preparedPrograms.end(), &program) != preparedPrograms.end()) return program;
    preparedPrograms.push_back(&program);
    program.Set("uClipFromWorld", view.clipFromWorld);
    program.Set("uShadowFromWorld", view.shadowFromWorld);
    program.Set("uShadowTexel", Vector2(shadowMap.texel()));
    program.Set("uLightDirection", frame.lightDirection);
    // A frame without a light gets a black one, so the shader needs no case of its own.
    program.Set("uLightColor", frame.hasLight ? frame.lightColor : Vector3(0));
    program.Set("uAmbient", frame.ambient);
    program.Set("uCameraPosition", frame.cameraPosition);
    program.Set("uCameraForward", frame.cameraForward);
    // Without fog the full-fog depth is out of reach.
    program.Set("uFog", frame.fog ? Vector2(frame.fogEnd, 1 / (frame.fogEnd - frame.fogStart)) : Vector2(1e30f, 1));
    program.Set("uFogColor", Vector3(frame.fogColor.r, frame.fogColor.g, frame.fogColor.b));
    program.Set("uBrightness", frame.brightness);
    program.Set("uExposure", view.exposure);
    // These units match the texture binds elsewhere: colour on 0 in DrawSurface and GlModels, the
    // shadow map on 1 in DrawOpaque and DrawSeeThrough, emission on 2 in GlModels.
    program.Set("uTexture", 0);
    program.Set("uShadowMap", 1);
    program.Set("uEmissionTexture", 2);
    return program;
}

// Expects the shapes' vertex array to be bound and texture unit 0 active, which DrawOpaque and
// DrawSeeThrough see to.
void GlRenderer::DrawSurface(const RenderFrame& frame, const SurfaceView& view, const DrawItem& item) {
    if (!view.culling.Keeps(item.boundsCentre, item.boundsRadius) || !view.frustum.Intersects(item.boundsCentre, item.boundsRadius)) return;
    const Material& material = *item.material;
    // Must come before the uniforms below, as it puts the program in use.
    GlProgram& program = SurfaceProgram(frame, view, {.textured = material.texture.get() != nullptr, .unlit = material.IsUnlit()});
    program.Set("uWorld", item.meshToWorld);
    program.Set("uNormalMatrix", NormalMatrix(item.meshToWorld));
    program.Set("uColor", item.color);
    program.Set("uEmission", item.emission);
    if (material.texture) glBindTexture(GL_TEXTURE_2D, textureCache.Get(material.texture->file));
    meshes.Draw(item.mesh, DetailFor(item, view.focalPixels));
    ++drawCalls;
}

int GlRenderer::DrawModels(const RenderFrame& frame, const SurfaceView& view, int first, int last) {
    // The models know nothing of lights, fog or shadows; this callback gives them a program with
    // all of that set.
    return models.DrawSurfaces(frame, first, last, [&](const SurfaceVariant& variant) -> GlProgram& {
        return SurfaceProgram(frame, view, variant);
    }, view.frustum, view.culling);
}

void GlRenderer::DrawOpaque(const RenderFrame& frame, const SurfaceView& view) {
    glActiveTexture(GL_TEXTURE1);
    // Unit 1 is emptied when the view takes no shadow taps, so no shadow map from an earlier frame
    // stays bound.
    glBindTexture(GL_TEXTURE_2D, view.shadowTaps > 0 ? shadowMap.texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    meshes.Bind();
    models.ForgetBinding();
    // The plain lit parts first, front to back, then the few textured or unlit ones: a program
    // switch per part would cost more than the lost ordering.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < frame.opaqueCount; ++i) {
            const DrawItem& item = frame.items[i];
            const bool plain = !item.material->texture && !item.material->IsUnlit();
            // The first pass takes the plain parts and the second the others, so each part is
            // drawn in just one of them.
            if (plain == (pass == 0)) DrawSurface(frame, view, item);
        }
    drawCalls += DrawModels(frame, view, 0, frame.opaqueModelCount);
}

void GlRenderer::DrawSeeThrough(const RenderFrame& frame, const SurfaceView& view) {
    // Opaque entries come first in both lists, so counts equal to the sizes mean that nothing
    // see-through follows.
    if (size_t(frame.opaqueCount) == frame.items.size() && size_t(frame.opaqueModelCount) == frame.models.size()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by opaque ones, but do not hide what is drawn after
    // them.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, view.shadowTaps > 0 ? shadowMap.texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    meshes.Bind();
    models.ForgetBinding();
    // Blending depends on order, and this keeps the order of the list, with all shapes before all
    // models.
    for (size_t i = size_t(frame.opaqueCount); i < frame.items.size(); ++i) DrawSurface(frame, view, frame.items[i]);
    drawCalls += DrawModels(frame, view, frame.opaqueModelCount, int(frame.models.size()));
    // Left off, this would also stop the next frame's clear from touching the depth buffer.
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
    // Widths are given for a view 720 pixels high and grow with it: a width of 2 becomes 3 at a
    // height of 1080.
    const float pixelsPerUnit = viewport.y / 720.0f;
    bool shapesBound = false;
    auto drawPart = [&](const OutlineDraw& part) {
        if (part.model) {
            models.DrawPrimitive(*part.model, part.modelMesh, part.primitive);
            // Drawing a model replaces the shapes' vertex array, so the next shape has to bind it
            // again.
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
        // Gathers the run of parts that share an outline index, so the parts of one outline must
        // be neighbours in the list. Indices 0, 0, 1 give one run of two and one of a single part.
        size_t end = first;
        while (end < frame.outlines.size() && frame.outlines[end].outlineIndex == frame.outlines[first].outlineIndex) ++end;
        // Gives 1 to 255, never the 0 the stencil is cleared to. Index 0 becomes 1, index 254
        // becomes 255 and index 255 is 1 again.
        const int ref = frame.outlines[first].outlineIndex % 255 + 1;

        // Marks all parts of the outline before any shell is drawn, writing the stencil but no
        // colour, so no line appears where two parts of one object meet.
        glStencilFunc(GL_ALWAYS, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        depth.Use();
        for (size_t i = first; i < end; ++i) {
            depth.Set("uClipFromMesh", clipFromWorld * frame.outlines[i].meshToWorld);
            drawPart(frame.outlines[i]);
        }

        // The shell fills only pixels that do not bear this outline's own mark. The stencil is not
        // cleared between outlines, so marks of other objects remain, and the shell may cover
        // those since their numbers differ.
        glStencilFunc(GL_NOTEQUAL, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // The shell needs colour writes back, and so does everything drawn afterwards, the next
        // clear included.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        outline.Use();
        outline.Set("uClipFromWorld", clipFromWorld);
        outline.Set("uViewport", viewport);
        for (size_t i = first; i < end; ++i) {
            const OutlineDraw& part = frame.outlines[i];
            outline.Set("uWorld", part.meshToWorld);
            outline.Set("uNormalMatrix", NormalMatrix(part.meshToWorld));
            outline.Set("uWidth", part.width * pixelsPerUnit);
            // Brightness scales the colour but not the alpha, so a darkened view keeps its
            // outlines as solid as before.
            outline.Set("uColor", Color{part.color.r * frame.brightness, part.color.g * frame.brightness,
                                        part.color.b * frame.brightness, part.color.a});
            drawPart(part);
        }
        first = end;
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

// Turns off the tests and blending that the passes before may have left on; any of them could drop
// or mix pixels of a full-screen draw.
void GlRenderer::BeginScreenDraw() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray);
}

// Reads the scene's colour as a texture, which holds only without multisampling; Draw asks for
// smoothing in that case alone. Returns the texture that Present should show in place of the
// scene.
unsigned GlRenderer::Smooth() {
    BeginScreenDraw();
    glBindFramebuffer(GL_FRAMEBUFFER, smoothed.framebuffer);
    glViewport(0, 0, smoothed.width, smoothed.height);
    smoother.Use();
    smoother.Set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color);
    // No attributes are bound, so the vertex shader has to find the three positions from the
    // vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    return smoothed.color;
}

// Shows the given texture in the window, scaled to its size, except that a multisampled scene is
// resolved first and shown instead.
void GlRenderer::Present(unsigned view, Vector2 windowSize, const RenderOptions& options) {
    if (scene.samples > 1) {
        // Resolved into a texture of the same format: the window's may differ, which a
        // multisampled blit does not allow.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
        // Source and destination have the same size, as a multisampled blit may not scale.
        glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, scene.width, scene.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        view = resolved.color;
    }
    BeginScreenDraw();
    const unsigned glow = options.bloom ? bloom.Draw(view, scene.width, scene.height) : 0;
    // The window is bound only after bloom has run, since that draws to targets of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, int(windowSize.x), int(windowSize.y));
    GlProgram& program = PresentProgram(glow != 0);
    program.Use();
    program.Set("uScene", 0);
    program.Set("uBloom", 1);
    glActiveTexture(GL_TEXTURE1);
    // Without bloom the name is 0, which leaves the unit empty, and the program chosen above is
    // the one built without the BLOOM define.
    glBindTexture(GL_TEXTURE_2D, glow);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, view);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

// Each of the two variants is compiled the first time it is wanted, then kept.
GlProgram& GlRenderer::PresentProgram(bool withBloom) {
    std::unique_ptr<GlProgram>& program = presentPrograms[withBloom ? 1 : 0];
    if (!program) {
        const std::string fragment = shaders::WithDefines(shaders::kPresentFragment, withBloom ? "#define BLOOM\n" : "");
        program = std::make_unique<GlProgram>("Present", shaders::kPresentVertex, fragment.c_str());
    }
    return *program;
}

// Draws one frame into the window. Counters and pass times start from zero, so what they hold
// afterwards belongs to this frame alone.
void GlRenderer::Draw(const RenderFrame& frame, Vector2 windowSize, const RenderOptions& options) {
    drawCalls = 0;
    passTimes = {};
    // Done ahead of the early return below, so dead models are let go even while the screen stays
    // black.
    models.ForgetDead();
    if (frame.brightness <= 0) {
        // Nothing of the view shows through: no need to draw it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, int(windowSize.x), int(windowSize.y));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    textureCache.SetAnisotropy(options.anisotropy);
    models.SetFiltering(options.anisotropy, options.blendMipLevels);
    // Has to come before the shadow map, which asks for the still casters and batches decided
    // here.
    models.Group(frame);
    const float scale = std::clamp(options.renderScale, 0.25f, 2.0f);
    // Zero means no multisampling, so a request of 1 becomes 0, while 16 is held to 8.
    const int samples = options.msaaSamples > 1 ? std::min(options.msaaSamples, 8) : 0;
    int width = int(windowSize.x), height = int(windowSize.y);
    // At full scale without smoothing the window's own buffer is the target: no copy to pay for.
    const bool offscreen = samples > 0 || std::abs(scale - 1) > 1e-3f || options.fxaa || options.bloom;
    if (offscreen) {
        // A window 1920 wide at scale 0.75 gives 1440. The floor of 1 keeps a tiny window from
        // asking for a target of no size.
        width = std::max(1, int(std::lround(windowSize.x * scale)));
        height = std::max(1, int(std::lround(windowSize.y * scale)));
        // Samples smooth edges already.
        EnsureTargets(width, height, samples, options.fxaa && samples == 0);
    }

    // How big a part looks decides how finely it is drawn.
    const float focalPixels = 0.5f * float(height) / std::tan(std::clamp(frame.lens.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    const bool shadows = options.shadows && frame.hasCamera && frame.hasLight && frame.lightShadows;
    const float aspect = float(width) / float(height);
    glm::mat4 shadowFromWorld(1);
    // Light, camera and fog may differ from the last frame, so every surface program has to be
    // given them again.
    preparedPrograms.clear();
    if (shadows) TimePass(RenderPassTimes::Shadows, [&] { shadowFromWorld = DrawShadowMap(frame, options, aspect, focalPixels); });

    // Bound after the shadow pass, which draws into a framebuffer of its own with its own
    // viewport.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? scene.framebuffer : 0);
    glViewport(0, 0, width, height);
    const Color& clear = frame.clearColor;
    glClearColor(clear.r * frame.brightness, clear.g * frame.brightness, clear.b * frame.brightness, 1);
    // Outlines count on 0 meaning unmarked.
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Without a camera the frame is just the clear colour, which is still presented below.
    if (frame.hasCamera) {
        const glm::mat4 clipFromWorld = ClipFromCamera(frame.lens, aspect) * frame.cameraFromWorld;
        // Fog, where there is any, sets how far surfaces are drawn, as past its end they would
        // show nothing but its colour.
        const DrawCulling culling(frame.cameraPosition, frame.cameraForward,
                                  frame.fog ? frame.fogEnd : std::numeric_limits<float>::infinity(), options.minDrawSize);
        // Zero taps stands for no shadows. With shadows on, at least one is taken, so an option of
        // 0 cannot switch them off here.
        const SurfaceView view{clipFromWorld, Frustum(clipFromWorld), culling, shadowFromWorld,
                               shadows ? std::max(options.shadowTaps, 1) : 0, focalPixels, frame.exposure * options.exposure};
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Our triangles turn clockwise seen from outside; the Z flip keeps that on screen.
        glFrontFace(GL_CW);
        // Opaque surfaces fill the depth buffer first. The sky has to be there before the
        // see-through surfaces and particles, which blend with what lies behind them, and outlines
        // go over it all.
        TimePass(RenderPassTimes::Surfaces, [&] { DrawOpaque(frame, view); });
        if (frame.sky) TimePass(RenderPassTimes::Sky, [&] { sky.Draw(frame, aspect, options.clouds, frame.exposure * options.exposure); });
        TimePass(RenderPassTimes::SeeThrough, [&] { DrawSeeThrough(frame, view); });
        TimePass(RenderPassTimes::Particles,
                 [&] { drawCalls += particles.Draw(frame.particles, clipFromWorld, frame.cameraFromWorld, frame.brightness); });
        TimePass(RenderPassTimes::Outlines, [&] { DrawOutlines(frame, clipFromWorld, Vector2(width, height)); });
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    if (offscreen) {
        unsigned view = scene.color;
        // The smoothing target exists only if EnsureTargets was asked for it, so its name serves
        // as the flag.
        if (smoothed.framebuffer) TimePass(RenderPassTimes::Smoothing, [&] { view = Smooth(); });
        TimePass(RenderPassTimes::Present, [&] { Present(view, windowSize, options); });
    }
}

// A steady clock does not jump when the system time is changed. Its starting point is arbitrary,
// so only the difference between two readings means anything.
double PassClockMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Waits until the GPU has carried out everything sent so far. GL calls usually return before their
// work is done, so a clock read without this would mostly measure the sending.
void FinishGpuWork() { glFinish(); }

}  // namespace engine

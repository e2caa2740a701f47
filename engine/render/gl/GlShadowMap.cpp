/*
 * Renders depth from the sun's side and returns the matrix that takes the world into the map. Draw
 * makes both maps at the asked size, asks keptSquare whether the still casters must be drawn
 * again, copies their depth over the spots that went stale, then draws the moving casters on top.
 * MovedOver notes such spots through the matrix of the latest Draw, and the next Draw restores
 * them.
 */
#include "engine/render/gl/GlShadowMap.h"

#include "engine/render/CameraMath.h"

#include <GL/glew.h>

namespace engine {
namespace {

// The sun's view reaches this far along its rays, centred on the square.
constexpr float kShadowDepth = 200;

}  // namespace

GlShadowMap::~GlShadowMap() {
    Delete(kept);
    Delete(frameMap);
}

void GlShadowMap::Delete(Map& map) {
    if (map.framebuffer) glDeleteFramebuffers(1, &map.framebuffer);
    if (map.texture) glDeleteTextures(1, &map.texture);
    // Zeroed names make a second Delete do nothing.
    map = {};
}

void GlShadowMap::Make(Map& map, int texels) {
    glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
#ifdef __EMSCRIPTEN__
    // WebGL has no border colour: outside the square reads the nearest edge texel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
    // Outside the square reads as the far plane: lit, with no test in the shader.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float farPlane[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farPlane);
#endif
    // Lookups return the outcome of a comparison, not a depth: 1 where the reference is at or
    // before the stored depth, 0 behind it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    // Only depth is attached, so there is no colour buffer to write or read.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void GlShadowMap::Ensure(int texels) {
    if (kept.texture && size == texels) return;
    Delete(kept);
    Delete(frameMap);
    Make(kept, texels);
    Make(frameMap, texels);
    size = texels;
    // The new textures hold no depth yet, so the remembered square must not pass for drawn.
    keptSquare.Forget();
}

glm::mat4 GlShadowMap::Draw(const Quaternion& sun, Vector3 seen, float halfExtent, int texels, std::uint64_t stillCasters,
                            const DrawCasters& drawCasters) {
    Ensure(texels);
    const bool redraw = keptSquare.Update(sun, seen, halfExtent, size, stillCasters);
    const ShadowSquare& square = keptSquare.square();
    // The centre is in the sun's axes: step back 100, half the depth, along the rays, then rotate
    // into the world.
    const Vector3 eye = square.sun * (square.centre - Vector3(0, 0, kShadowDepth * 0.5f));
    const glm::mat4 shadowFromWorld =
        OrthoClipFromCamera(square.halfExtent, square.halfExtent, 0.1f, kShadowDepth) * CameraFromPose(eye, square.sun);
    glViewport(0, 0, size, size);
    if (redraw) {
        glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
        // The clear obeys the depth mask, so depth writes must be on when Draw is called.
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(shadowFromWorld, true);
    }
    // Same size and format: a plain copy, no drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameMap.framebuffer);
    // A redrawn kept map makes the whole copy stale, so one full rectangle replaces the noted
    // ones.
    if (redraw) movedOver.assign(1, {0, 0, size, size});
    for (const TexelRect& r : movedOver) glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    movedOver.clear();
    // Stored before the moving casters draw, so a MovedOver called from drawCasters already sees
    // this frame's view.
    frameFromWorld = shadowFromWorld;
    glBindFramebuffer(GL_FRAMEBUFFER, frameMap.framebuffer);
    drawCasters(shadowFromWorld, false);
    return shadowFromWorld;
}

void GlShadowMap::MovedOver(Vector3 centre, float radius) {
    const TexelRect covered = TexelsCovering(frameFromWorld, keptSquare.square().halfExtent, size, centre, radius);
    if (!covered.empty()) movedOver.push_back(covered);
}

}  // namespace engine

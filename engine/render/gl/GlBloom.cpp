/*
 * Makes a blurred glow from a scene texture in three screen-covering passes that alternate between
 * two quarter-size targets: bright parts into target 0, a sideways blur into 1, an upright blur
 * back into 0. The targets are kept between frames and remade when their size changes. Creation,
 * drawing and destruction all need the GL context current.
 */
#include "engine/render/gl/GlBloom.h"

#include "engine/render/gl/GlShaderSources.h"

#include <GL/glew.h>

#include <algorithm>

namespace engine {

GlBloom::GlBloom()
    : bright("Bloom bright", shaders::kPresentVertex, shaders::kBloomBrightFragment),
      blur("Bloom blur", shaders::kPresentVertex, shaders::kBloomBlurFragment) {}

GlBloom::~GlBloom() { DeleteTargets(); }

void GlBloom::DeleteTargets() {
    glDeleteFramebuffers(2, framebuffers);
    glDeleteTextures(2, textures);
    // Zeroed names mark the targets as missing for EnsureTargets, and GL ignores a zero name if
    // they are deleted again.
    framebuffers[0] = framebuffers[1] = textures[0] = textures[1] = 0;
}

void GlBloom::EnsureTargets(int sceneWidth, int sceneHeight) {
    // A 1920 x 1080 scene gives 480 x 270; a side under 4 pixels still gets 1.
    const int w = std::max(1, sceneWidth / 4), h = std::max(1, sceneHeight / 4);
    if (textures[0] && w == width && h == height) return;
    DeleteTargets();
    glGenFramebuffers(2, framebuffers);
    glGenTextures(2, textures);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // There are no mipmaps, so GL's default minifying filter would leave the texture
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[i], 0);
    }
    width = w;
    height = h;
}

// `source` must not be the texture behind target `into`: reading and writing one texture in a draw
// is undefined.
void GlBloom::Pass(unsigned source, int into) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[into]);
    glBindTexture(GL_TEXTURE_2D, source);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

unsigned GlBloom::Draw(unsigned scene, int sceneWidth, int sceneHeight) {
    EnsureTargets(sceneWidth, sceneHeight);
    // Not restored afterwards, so the caller sets its own viewport before drawing on.
    glViewport(0, 0, width, height);
    glActiveTexture(GL_TEXTURE0);
    bright.Use();
    bright.Set("uScene", 0);
    // Four pixels of the scene per fetch, so the quarter-size copy misses no small lamp.
    bright.Set("uTexel", Vector2(1.0f / float(sceneWidth), 1.0f / float(sceneHeight)));
    Pass(scene, 0);
    blur.Use();
    blur.Set("uScene", 0);
    blur.Set("uStep", Vector2(1.0f / float(width), 0));
    Pass(textures[0], 1);
    blur.Set("uStep", Vector2(0, 1.0f / float(height)));
    Pass(textures[1], 0);
    // Still owned here, and overwritten by the next Draw.
    return textures[0];
}

}  // namespace engine

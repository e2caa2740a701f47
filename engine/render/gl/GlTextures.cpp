/*
 * Keeps one GL texture per file path and a shared white pixel for paths that are empty or fail to
 * load. Get looks in the cache before it reads and uploads, while the static Upload also serves
 * callers who own the result. The anisotropy level is shared by the whole program, so Upload can
 * apply it without an instance.
 */
#include "engine/render/gl/GlTextures.h"

#include "engine/render/RgbaImage.h"

#include <GL/glew.h>

#include <algorithm>

namespace engine {
namespace {

// The level in force, for every mipmapped upload (models' images too).
float anisotropy = 1;

// Acts on the texture bound to GL_TEXTURE_2D, so bind it first. A request for 16 where the driver
// offers 8 sets 8.
void ApplyAnisotropy(float samples) {
    if (!GLEW_EXT_texture_filter_anisotropic && !GLEW_ARB_texture_filter_anisotropic) return;
    float most = 1;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(samples, 1.0f, most));
}

}  // namespace

unsigned GlTextures::Upload(int width, int height, const void* rgba, bool mipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        ApplyAnisotropy(anisotropy);
    }
    return texture;
}

GlTextures::GlTextures() {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    white = Upload(1, 1, pixel, false);
}

GlTextures::~GlTextures() {
    // Failed files share the white texture, which must be deleted once, after the loop.
    for (auto& [path, texture] : loaded)
        if (texture != white) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &white);
}

unsigned GlTextures::Get(const std::filesystem::path& file) {
    if (file.empty()) return white;
    auto it = loaded.find(file.string());
    if (it != loaded.end()) return it->second;
    auto image = LoadImage(file);
    unsigned texture = image ? Upload(image->width, image->height, image->rgba.data(), true) : white;
    // Failures are stored too, so a missing file is not read again on each call.
    loaded.emplace(file.string(), texture);
    return texture;
}

void GlTextures::SetAnisotropy(float samples) {
    if (samples == anisotropy) return;
    anisotropy = samples;
    for (auto& [path, texture] : loaded) {
        // White has no mipmaps and keeps its plain filtering.
        if (texture == white) continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        ApplyAnisotropy(anisotropy);
    }
}

}  // namespace engine

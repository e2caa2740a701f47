/*
 * Paints the sky from view rays and builds, once, the noise texture its clouds come from. The
 * constructor compiles a cloudless and a cloudy program from the same sources and uploads the
 * texels of CloudDensity; Draw then picks one of the two, hands it the frame's colours and light,
 * and draws a single triangle. Construction, drawing and destruction all need the GL context to be
 * current.
 */
#include "engine/render/gl/GlSky.h"

#include "engine/render/gl/GlShaderSources.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr int kCloudSize = 128;

// Tiling value noise in [0, 1): a lattice of `cells` cells across the texture.
float LatticeNoise(float x, float y, int cells, std::uint32_t seed) {
    // Corner indices wrap modulo `cells`, negative ones too (-1 of 4 becomes 3), so opposite edges
    // of the texture meet without a seam. The low 16 bits over 65536 stay below 1.
    auto hash = [&](int i, int j) {
        std::uint32_t h = std::uint32_t((i % cells + cells) % cells) * 73856093u ^ std::uint32_t((j % cells + cells) % cells) * 19349663u ^ seed;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return float(h & 0xFFFF) / 65536.0f;
    };
    const int i = int(std::floor(x)), j = int(std::floor(y));
    const float fx = x - float(i), fy = y - float(j);
    // Smoothed weights have zero slope at the lattice points, so cell borders do not show as
    // creases: 0.25 becomes 0.15625.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = Lerp(hash(i, j), hash(i + 1, j), sx);
    const float bottom = Lerp(hash(i, j + 1), hash(i + 1, j + 1), sx);
    return Lerp(top, bottom, sy);
}

// Cloud density: a few octaves of noise, so puffs have ragged edges; the shader thresholds it by
// the cover.
std::vector<std::uint8_t> CloudDensity() {
    std::vector<std::uint8_t> texels(size_t(kCloudSize) * kCloudSize);
    for (int y = 0; y < kCloudSize; ++y)
        for (int x = 0; x < kCloudSize; ++x) {
            // The octaves use 4, 8, 16 and 32 cells with weights 0.5, 0.25, 0.125 and 0.0625.
            // These add up to 0.9375, so dividing by that spreads the sum over the full byte
            // range.
            float value = 0, weight = 0.5f;
            for (int octave = 0, cells = 4; octave < 4; ++octave, cells *= 2, weight *= 0.5f)
                value += weight * LatticeNoise(float(x) * float(cells) / kCloudSize, float(y) * float(cells) / kCloudSize, cells,
                                               0x9e3779b9u * std::uint32_t(octave + 1));
            texels[size_t(y) * kCloudSize + x] = std::uint8_t(std::lround(Clamp01(value / 0.9375f) * 255));
        }
    return texels;
}

}  // namespace

GlSky::GlSky()
    : clear("Sky", shaders::kSkyVertex, shaders::kSkyFragment),
      cloudy("Cloudy sky", shaders::kSkyVertex, shaders::WithDefines(shaders::kSkyFragment, "#define CLOUDS\n").c_str()) {
    glGenVertexArrays(1, &vertexArray);
    const std::vector<std::uint8_t> density = CloudDensity();
    glGenTextures(1, &clouds);
    glBindTexture(GL_TEXTURE_2D, clouds);
    // Rows of single bytes are packed without padding; GL's default alignment of 4 is put back
    // after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCloudSize, kCloudSize, 0, GL_RED, GL_UNSIGNED_BYTE, density.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // One mip level per fetch: clouds are soft, and a software renderer pays for the second.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenerateMipmap(GL_TEXTURE_2D);
}

GlSky::~GlSky() {
    glDeleteTextures(1, &clouds);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlSky::Draw(const RenderFrame& frame, float aspect, bool withClouds, float exposure) {
    // A view ray per corner of the screen, from the camera's axes: it interpolates exactly.
    const glm::mat3 worldFromCamera = glm::transpose(glm::mat3(frame.cameraFromWorld));
    // Half the vertical angle, clamped to stay short of 90 degrees, where the tangent blows up. At
    // 60 degrees and 16:9, tanY is 0.577 and the top right corner's ray is (1.026, 0.577, 1) in
    // camera space.
    const float tanY = std::tan(std::clamp(frame.lens.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    const glm::mat3 rayFromScreen = worldFromCamera * glm::mat3(glm::vec3(tanY * aspect, 0, 0), glm::vec3(0, tanY, 0), glm::vec3(0, 0, 1));

    // The sky must not write depth. Depth writes and culling are both switched on at the end,
    // whatever they were before.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    GlProgram& program = withClouds && frame.cloudCover > 0 ? cloudy : clear;
    program.Use();
    program.Set("uRayFromScreen", rayFromScreen);
    program.Set("uTop", Vector3(frame.skyTop.r, frame.skyTop.g, frame.skyTop.b));
    program.Set("uHorizon", Vector3(frame.skyHorizon.r, frame.skyHorizon.g, frame.skyHorizon.b));
    program.Set("uToSun", -frame.lightDirection);
    program.Set("uSunColor", frame.hasLight ? frame.lightColor : Vector3(0));
    program.Set("uCloudCover", frame.cloudCover);
    program.Set("uClouds", 0);
    program.Set("uBrightness", frame.brightness);
    program.Set("uExposure", exposure);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, clouds);
    // The vertex array has no attributes; a core profile still needs one bound to draw.
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine

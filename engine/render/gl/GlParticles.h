#pragma once
// Particle bursts on the GPU: every particle a camera-facing square, built on the CPU each frame
// into one streamed buffer and drawn in one call, blended over the scene without writing depth.
#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlProgram.h"

#include <vector>

namespace engine {

class GlParticles {
public:
    GlParticles();
    ~GlParticles();
    GlParticles(const GlParticles&) = delete;
    GlParticles& operator=(const GlParticles&) = delete;

    // Returns the draw calls made (0 or 1). Colours are multiplied by `brightness` (the frame's).
    int Draw(const std::vector<ParticleDraw>& particles, const glm::mat4& clipFromWorld, const glm::mat4& cameraFromWorld,
             float brightness = 1);

private:
    struct Vertex {
        Vector3 position;
        Vector2 corner;  // -1..1 across the square
        Color color;
    };

    GlProgram program;
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    std::vector<Vertex> vertices;  // kept across frames
};

}  // namespace engine

/*
 * Turns each particle into two triangles facing the camera and draws all of them with one call.
 * The vertices are rebuilt in a list that keeps its memory, then sent to a single buffer whose
 * layout the constructor recorded once. Drawing changes blending, depth and culling state, and
 * puts back only blending and depth writes.
 */
#include "engine/render/gl/GlParticles.h"

#include "engine/render/gl/GlShaderSources.h"

#include <GL/glew.h>

#include <cstddef>

namespace engine {

GlParticles::GlParticles() : program("Particles", shaders::kParticleVertex, shaders::kParticleFragment) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Each call ties the attribute to the buffer bound at that moment, so the buffer has to be
    // bound first.
    auto attribute = [](GLuint location, int components, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, corner));
    attribute(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

GlParticles::~GlParticles() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

int GlParticles::Draw(const std::vector<ParticleDraw>& particles, const glm::mat4& clipFromWorld,
                      const glm::mat4& cameraFromWorld, float brightness) {
    // Returns before any GL state is touched.
    if (particles.empty()) return 0;
    // The camera's right and up in the world face every square towards it.
    const glm::mat4 cameraPose = glm::inverse(cameraFromWorld);
    // The first two columns of the camera's pose are its right and up directions in world space.
    const Vector3 right(cameraPose[0]), up(cameraPose[1]);
    // Two triangles sharing the diagonal from (-1, -1) to (1, 1), so six vertices a particle and
    // no index buffer.
    static constexpr Vector2 kCorners[6] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    vertices.clear();
    for (const ParticleDraw& particle : particles) {
        // Corners run from -1 to 1, two units across: a size of 3 gives a half of 1.5 and a square
        // 3 wide.
        const float half = particle.size * 0.5f;
        const Color color{particle.color.r * brightness, particle.color.g * brightness, particle.color.b * brightness, particle.color.a};
        for (const Vector2& corner : kCorners)
            vertices.push_back({particle.position + (right * corner.x + up * corner.y) * half, corner, color});
    }

    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by the scene in front of them but do not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("uClipFromWorld", clipFromWorld);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    // Depth writes must be on again before the next clear, which obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return 1;
}

}  // namespace engine

#pragma once
// The sun's shadow map as two depth textures: the still casters' one, kept across frames (see
// KeptShadow), and the frame's, a copy of it with what moves drawn on top. Surfaces sample the
// frame's, compared in hardware with a white border: outside the square counts as lit.
#include "engine/core/Math.h"
#include "engine/render/KeptShadow.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Draws into the bound map the still casters (`still`) or the moving ones, seen by `shadowFromWorld`.
    using DrawCasters = std::function<void(const glm::mat4& shadowFromWorld, bool still)>;
    // The frame's map for a view that needs `seen` within `halfExtent` of it, in a map of `size`
    // texels. Leaves the frame's map bound with the viewport on it; returns the world to the
    // map's clip space.
    glm::mat4 Draw(const Quaternion& sun, Vector3 seen, float halfExtent, int size, std::uint64_t stillCasters,
                   const DrawCasters& drawCasters);
    // A moving caster bounded by the sphere (`centre`, `radius`) was drawn into the frame's map:
    // the next frame puts the kept map back there first.
    void MovedOver(Vector3 centre, float radius);

    unsigned texture() const { return frameMap.texture; }
    // One texel of the map, in its [0, 1] coordinates.
    float texel() const { return size > 0 ? 1 / float(size) : 0; }

private:
    struct Map {
        unsigned framebuffer = 0;
        unsigned texture = 0;
    };

    void Ensure(int texels);
    static void Make(Map& map, int texels);
    static void Delete(Map& map);

    Map kept;
    Map frameMap;
    int size = 0;
    KeptShadow keptSquare;
    // The frame's map is the kept one but where what moves was drawn: `movedOver`, seen through
    // `frameFromWorld`. A map made anew is drawn and copied whole (see Ensure).
    std::vector<TexelRect> movedOver;
    glm::mat4 frameFromWorld{1};
};

}  // namespace engine

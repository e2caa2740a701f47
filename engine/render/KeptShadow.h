#pragma once
// Most of what casts the sun's shadows stands still, and drawing it into the shadow map is most
// of a software renderer's shadow cost. So the still casters go into a map kept across frames,
// whose square is a margin wider than the view needs; each frame starts from a copy of it (only
// where what moved was drawn the frame before, once copied whole) and adds what moves. The kept map is drawn again only when the view's square leaves it, the sun
// turns, the map's size changes or a still caster comes, goes or moves. Plain decisions; the GL
// side draws.
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// How much wider than the view's square the kept one is, as a fraction of its half side.
inline constexpr float kKeptShadowMargin = 0.25f;

// Texels of a map from (x0, y0) up to (x1, y1), not included.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The texels of a map of `size` a side, seen through `shadowFromWorld` (a square of
// `halfExtent`), that a caster bounded by the sphere (`centre`, `radius`) may draw on: a margin
// wider, for a pose reaching past its bounds. Empty when it lies wholly outside.
TexelRect TexelsCovering(const glm::mat4& shadowFromWorld, float halfExtent, int size, Vector3 centre, float radius);

// A square of the sun's view: where its map is drawn from.
struct ShadowSquare {
    Quaternion sun;        // the sun's view rotation
    Vector3 centre;        // in the sun's view: across, up, and depth along its rays
    float halfExtent = 0;  // half a side, in metres
    int size = 0;          // texels along a side
};

class KeptShadow {
public:
    // The square to draw the frame's map for, given the view needs `seen` (a point of the world)
    // within `halfExtent` of it, under `sun`, in a map of `size` texels; `stillCasters` tells the
    // still casters apart (see ModelBatcher::stillCasters). Returns whether the kept map must be
    // drawn again for it.
    bool Update(const Quaternion& sun, Vector3 seen, float halfExtent, int size, std::uint64_t stillCasters);
    const ShadowSquare& square() const { return kept; }
    // The kept map is gone (its texture was made anew): the next frame draws it.
    void Forget() { valid = false; }

private:
    bool Serves(const Quaternion& sun, Vector3 seenInSun, float halfExtent, int size, std::uint64_t stillCasters) const;

    ShadowSquare kept;
    std::uint64_t casters = 0;
    bool valid = false;
};

}  // namespace engine

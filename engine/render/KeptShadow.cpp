#include "engine/render/KeptShadow.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far along the sun's rays the view may drift from where the kept map was centred: well
// inside the shadow view's depth, which reaches 100 m either side.
constexpr float kDepthDrift = 25;

// How much wider than its bounds a moving caster may draw (a limb swung out), and the texels
// rasterising may reach past its edge.
constexpr float kPoseMargin = 1.25f;
constexpr int kEdgeTexels = 2;

}  // namespace

TexelRect TexelsCovering(const glm::mat4& shadowFromWorld, float halfExtent, int size, Vector3 centre, float radius) {
    const Vector4 clip = shadowFromWorld * Vector4(centre, 1);
    const float texelsPerMetre = 0.5f * float(size) / halfExtent;
    const float reach = radius * kPoseMargin * texelsPerMetre + float(kEdgeTexels);
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * float(size);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * float(size);
    const auto clamped = [&](float texel) { return std::clamp(int(std::floor(texel)), 0, size); };
    return {clamped(x - reach), clamped(y - reach), clamped(x + reach + 1), clamped(y + reach + 1)};
}

bool KeptShadow::Serves(const Quaternion& sun, Vector3 seenInSun, float halfExtent, int size, std::uint64_t stillCasters) const {
    if (!valid || size != kept.size || stillCasters != casters) return false;
    if (std::abs(glm::dot(sun, kept.sun)) < 0.999999f) return false;
    // A view that needs a much smaller square (fog came in, a narrower lens) gets finer texels.
    const float wanted = halfExtent * (1 + kKeptShadowMargin);
    if (halfExtent > kept.halfExtent || wanted < kept.halfExtent * 0.95f) return false;
    return std::abs(seenInSun.x - kept.centre.x) + halfExtent <= kept.halfExtent &&
           std::abs(seenInSun.y - kept.centre.y) + halfExtent <= kept.halfExtent &&
           std::abs(seenInSun.z - kept.centre.z) <= kDepthDrift;
}

bool KeptShadow::Update(const Quaternion& sun, Vector3 seen, float halfExtent, int size, std::uint64_t stillCasters) {
    const Vector3 seenInSun = glm::inverse(sun) * seen;
    if (Serves(sun, seenInSun, halfExtent, size, stillCasters)) return false;
    kept.sun = sun;
    kept.size = size;
    kept.halfExtent = halfExtent * (1 + kKeptShadowMargin);
    // Snapped to whole texels, so shadow edges keep still as the square moves on.
    const float texel = 2 * kept.halfExtent / float(size);
    kept.centre = {std::floor(seenInSun.x / texel) * texel, std::floor(seenInSun.y / texel) * texel, seenInSun.z};
    casters = stillCasters;
    valid = true;
    return true;
}

}  // namespace engine

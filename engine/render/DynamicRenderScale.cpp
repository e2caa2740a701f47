#include "engine/render/DynamicRenderScale.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Down when the frames' mean runs past the period by more than a display's jitter: under vsync a
// frame that keeps up measures the whole period, and must not read as one running long.
constexpr float kDownAbove = 1.05f;
// Down far enough to land here, so the next frames have some margin.
constexpr float kAimFor = 0.9f;
// Up one step only when the frames, grown by the pixels the step adds, would still end here:
// well below the point of going down, so the scale does not swing between two steps.
constexpr float kUpBelow = 0.85f;
// Up only after this many frames at a scale; down after a window's worth.
constexpr int kFramesBeforeUp = 30;
// A hitch (a scene loading) counts as this many periods at most: one long frame is no trend.
constexpr float kLongestFrame = 2;

}  // namespace

float DynamicRenderScale::ScaleFor(const RenderOptions& level) {
    const float ceilingScale = std::clamp(level.renderScale, 0.25f, 2.0f);
    const float floorScale = level.dynamicScaleFloor > 0 ? std::clamp(level.dynamicScaleFloor, 0.25f, ceilingScale) : ceilingScale;
    if (ceilingScale != ceiling || floorScale != floor) Restart(ceilingScale, floorScale);
    return scale;
}

void DynamicRenderScale::Restart(float ceilingScale, float floorScale) {
    ceiling = ceilingScale;
    floor = floorScale;
    SetScale(ceiling);
}

void DynamicRenderScale::SetScale(float next) {
    scale = next;
    framesAtScale = 0;
}

void DynamicRenderScale::AddFrame(float frameMilliseconds, float periodMilliseconds) {
    if (!(frameMilliseconds > 0) || !(periodMilliseconds > 0) || floor >= ceiling) return;
    recent[framesAtScale % kWindow] = std::min(frameMilliseconds, periodMilliseconds * kLongestFrame);
    if (++framesAtScale < kWindow) return;
    const float mean = std::accumulate(recent.begin(), recent.end(), 0.0f) / kWindow;

    // Most of a frame's cost is its pixels, which go with the square of the scale.
    if (mean > periodMilliseconds * kDownAbove && scale > floor) {
        const float fits = scale * std::sqrt(kAimFor * periodMilliseconds / mean);
        const int steps = std::max(1, int(std::ceil((scale - fits) / kStep - 1e-3f)));
        SetScale(std::max(floor, scale - float(steps) * kStep));
        return;
    }
    const float up = std::min(ceiling, scale + kStep);
    if (framesAtScale >= kFramesBeforeUp && up > scale && mean * (up * up) / (scale * scale) < periodMilliseconds * kUpBelow)
        SetScale(up);
}

}  // namespace engine

#pragma once
// The view's scale, following the frame time: down towards the level's floor while frames run
// past the display's period, back up to the level's own scale when there is room. It only sees
// the frame times it is given, so the game logic never depends on it.
#include "engine/render/RenderOptions.h"

#include <array>

namespace engine {

class DynamicRenderScale {
public:
    // The scale to draw the next frame at under `level`: its own scale (renderScale) until
    // frames have been measured, again whenever the level changes, and always when it has no
    // floor below that.
    float ScaleFor(const RenderOptions& level);
    // How long the frame just drawn at ScaleFor's scale kept the machine busy, against the frame
    // time aimed for (the display's period). Anything but a positive time is ignored.
    void AddFrame(float frameMilliseconds, float periodMilliseconds);

private:
    // Each change of scale remakes the view's targets, and a picture that changes size every
    // frame shimmers: the scale moves in steps, and only on a mean of several frames at it.
    static constexpr float kStep = 0.025f;
    static constexpr int kWindow = 8;

    void Restart(float ceilingScale, float floorScale);
    void SetScale(float next);

    float ceiling = 0;  // the level's own scale
    float floor = 0;    // its floor; equal to the ceiling: fixed
    float scale = 0;
    std::array<float, kWindow> recent{};  // the last frames' times at this scale, a ring
    int framesAtScale = 0;
};

}  // namespace engine

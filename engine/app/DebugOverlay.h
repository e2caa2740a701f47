#pragma once
// The F1 overlay of a windowed run: frame time, quality level, live tweens, the scene tree and
// the preference store's keys. Drawn with Dear ImGui inside the frame's ImGui frame.
#include "engine/render/RenderPassTimes.h"

namespace engine {

class Engine;

struct FrameStats {
    float frameMilliseconds = 0;  // the last frame, start to start
    float averageMilliseconds = 0;  // smoothed over about a second
    int drawCalls = 0;
    int uiItems = 0;
    bool uiRedrawn = false;  // the UI differed from the frame before and was drawn again
    float renderScale = 1;  // of the view, the last frame
    RenderPassTimes passes;  // the frame before
};

class DebugOverlay {
public:
    void Draw(Engine& engine, const FrameStats& stats);
};

}  // namespace engine

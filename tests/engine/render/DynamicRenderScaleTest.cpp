#include "engine/render/DynamicRenderScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr float kPeriod = 1000.0f / 60;
const RenderOptions kMedium{.renderScale = 0.8f, .dynamicScaleFloor = 0.6f};

// The scale frame by frame while each frame takes `frameMs(frame, scale)`.
std::vector<float> Drive(DynamicRenderScale& controller, const RenderOptions& level, int frames,
                         const std::function<float(int, float)>& frameMs) {
    std::vector<float> scales;
    for (int i = 0; i < frames; ++i) {
        const float scale = controller.ScaleFor(level);
        scales.push_back(scale);
        controller.AddFrame(frameMs(i, scale), kPeriod);
    }
    return scales;
}

// A view whose frames cost a fixed part plus its pixels, alternately a little longer and shorter.
float Costly(int frame, float scale, float fixedMs, float pixelsMsAtFull, float jitterMs) {
    return fixedMs + pixelsMsAtFull * scale * scale + (frame % 2 ? jitterMs : -jitterMs);
}

int Reversals(const std::vector<float>& scales) {
    int reversals = 0;
    float lastMove = 0;
    for (size_t i = 1; i < scales.size(); ++i) {
        const float move = scales[i] - scales[i - 1];
        if (move == 0) continue;
        if (lastMove != 0 && (move > 0) != (lastMove > 0)) ++reversals;
        lastMove = move;
    }
    return reversals;
}

}  // namespace

TEST(DynamicRenderScale, LongFramesTakeItDownToTheFloorAndRoomBringsItBackToTheLevelsScale) {
    DynamicRenderScale controller;
    EXPECT_FLOAT_EQ(controller.ScaleFor(kMedium), 0.8f);
    const std::vector<float> slow = Drive(controller, kMedium, 120, [](int, float) { return 40.0f; });
    for (float scale : slow) EXPECT_GE(scale, 0.6f - 1e-4f);
    EXPECT_NEAR(slow.back(), 0.6f, 1e-4f);

    const std::vector<float> fast = Drive(controller, kMedium, 600, [](int, float) { return 5.0f; });
    for (float scale : fast) EXPECT_LE(scale, 0.8f + 1e-4f);
    EXPECT_NEAR(fast.back(), 0.8f, 1e-4f);
}

// Frames that alternate long and short settle on one scale that fits, instead of the picture
// growing and shrinking with them.
TEST(DynamicRenderScale, AlternatingFramesSettleWithoutPumping) {
    struct Case { float fixedMs, pixelsMs, jitterMs; float lowest, highest; };
    for (const Case& c : {Case{4, 24, 3, 0.65f, 0.75f},   // too slow at 0.8
                          Case{3, 12, 9, 0.8f, 0.8f},     // fits at 0.8 on the mean
                          Case{2, 40, 8, 0.6f, 0.65f}}) {  // needs the floor
        DynamicRenderScale controller;
        const std::vector<float> scales =
            Drive(controller, kMedium, 900, [&](int frame, float scale) { return Costly(frame, scale, c.fixedMs, c.pixelsMs, c.jitterMs); });
        EXPECT_EQ(Reversals(scales), 0) << c.pixelsMs;
        const float settled = scales.back();
        EXPECT_GE(settled, c.lowest - 1e-4f) << c.pixelsMs;
        EXPECT_LE(settled, c.highest + 1e-4f) << c.pixelsMs;
        // Settled within the first second, and held.
        for (size_t i = 120; i < scales.size(); ++i) ASSERT_EQ(scales[i], settled) << c.pixelsMs << " frame " << i;
        if (settled > 0.6f + 1e-4f) {
            EXPECT_LE(c.fixedMs + c.pixelsMs * settled * settled, kPeriod * 1.05f) << c.pixelsMs;
        }
    }
}

TEST(DynamicRenderScale, ALevelWithoutAFloorKeepsItsScaleAndAChangedLevelStartsAtItsOwn) {
    const RenderOptions low{.renderScale = 0.5f};
    const RenderOptions floorAbove{.renderScale = 0.5f, .dynamicScaleFloor = 0.7f};
    for (const RenderOptions& level : {low, floorAbove}) {
        DynamicRenderScale controller;
        for (float scale : Drive(controller, level, 200, [](int, float) { return 50.0f; })) {
            EXPECT_FLOAT_EQ(scale, 0.5f);
        }
    }
    DynamicRenderScale controller;
    Drive(controller, kMedium, 120, [](int, float) { return 40.0f; });
    EXPECT_FLOAT_EQ(controller.ScaleFor(low), 0.5f);
    EXPECT_FLOAT_EQ(controller.ScaleFor(kMedium), 0.8f);
}

// A frame the clock could not time, or one hitch (a scene loading), is not a reason to shrink the view.
TEST(DynamicRenderScale, UntimedFramesAndOneHitchLeaveItAlone) {
    DynamicRenderScale controller;
    const std::vector<float> scales = Drive(controller, kMedium, 300, [](int frame, float) {
        if (frame == 100) return 2000.0f;
        return frame % 3 == 0 ? std::nanf("") : frame % 3 == 1 ? -1.0f : 10.0f;
    });
    for (float scale : scales) EXPECT_FLOAT_EQ(scale, 0.8f);
}

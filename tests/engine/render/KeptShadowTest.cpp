#include "engine/render/KeptShadow.h"

#include "engine/render/CameraMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

const Quaternion kSun = glm::angleAxis(0.6f, glm::normalize(Vector3(1, 0.2f, 0.3f)));
constexpr float kHalf = 30;
constexpr int kSize = 1024;

// Whether the kept square holds the view's square around `seen` whole.
bool Covers(const ShadowSquare& square, Vector3 seen, float halfExtent) {
    const Vector3 inSun = glm::inverse(square.sun) * seen;
    return std::abs(inSun.x - square.centre.x) + halfExtent <= square.halfExtent + 1e-3f &&
           std::abs(inSun.y - square.centre.y) + halfExtent <= square.halfExtent + 1e-3f;
}

TEST(KeptShadow, AWalkRedrawsTheKeptMapRarelyAndItAlwaysCoversTheView) {
    KeptShadow kept;
    EXPECT_TRUE(kept.Update(kSun, {0, 1.6f, 0}, kHalf, kSize, 7));
    int redraws = 0;
    // Sixty metres down the street in steps of a frame at a run, the view swinging side to side.
    for (int step = 1; step <= 600; ++step) {
        const float t = float(step) * 0.1f;
        const Vector3 seen(4 * std::sin(t * 0.3f), 1.6f, t);
        redraws += kept.Update(kSun, seen, kHalf, kSize, 7) ? 1 : 0;
        ASSERT_TRUE(Covers(kept.square(), seen, kHalf)) << "step " << step;
    }
    EXPECT_GT(redraws, 0);
    EXPECT_LE(redraws, 12);
    // Snapped to whole texels of its own, wider square.
    const float texel = 2 * kept.square().halfExtent / kSize;
    EXPECT_NEAR(kept.square().halfExtent, kHalf * (1 + kKeptShadowMargin), 1e-4f);
    EXPECT_NEAR(std::remainder(kept.square().centre.x, texel), 0, 1e-3f);
}

TEST(KeptShadow, WhatTheKeptMapShowsChangingRedrawsIt) {
    struct Case {
        const char* what;
        Quaternion sun;
        float halfExtent;
        int size;
        std::uint64_t casters;
        bool redraws;
    };
    const Case cases[] = {
        {"nothing", kSun, kHalf, kSize, 7, false},
        {"a still caster came, went or moved", kSun, kHalf, kSize, 8, true},
        {"the sun turned", glm::angleAxis(0.61f, glm::normalize(Vector3(1, 0.2f, 0.3f))), kHalf, kSize, 7, true},
        {"another quality's map size", kSun, kHalf, 2048, 7, true},
        {"a wider lens, still inside the margin", kSun, kHalf * 1.1f, kSize, 7, false},
        {"a lens wider than the margin", kSun, kHalf * 1.3f, kSize, 7, true},
        {"fog came in: a much smaller square", kSun, kHalf * 0.5f, kSize, 7, true},
        {"a slightly smaller square", kSun, kHalf * 0.98f, kSize, 7, false},
    };
    for (const Case& c : cases) {
        KeptShadow kept;
        kept.Update(kSun, {0, 0, 0}, kHalf, kSize, 7);
        EXPECT_EQ(kept.Update(c.sun, {0, 0, 0}, c.halfExtent, c.size, c.casters), c.redraws) << c.what;
        EXPECT_TRUE(Covers(kept.square(), {0, 0, 0}, c.halfExtent)) << c.what;
    }
    KeptShadow kept;
    kept.Update(kSun, {0, 0, 0}, kHalf, kSize, 7);
    kept.Forget();
    EXPECT_TRUE(kept.Update(kSun, {0, 0, 0}, kHalf, kSize, 7)) << "a lost map";
}

// What moved is put back from the kept map only where it was drawn: the texels a caster covers
// must hold all of it, seen through the very matrix the map was drawn with.
TEST(KeptShadow, TheTexelsACasterCoversHoldItsWholeSilhouette) {
    const Quaternion sun = LookRotation(glm::normalize(Vector3(-0.6f, -0.6f, 0.5f)), Vector3(0, 1, 0));
    const Vector3 eye = sun * Vector3(4, -2, -100);
    const glm::mat4 shadowFromWorld = OrthoClipFromCamera(kHalf, kHalf, 0.1f, 200) * CameraFromPose(eye, sun);
    const Vector3 centre = sun * Vector3(10, 5, 0);
    const float radius = 1.5f;
    const TexelRect rect = TexelsCovering(shadowFromWorld, kHalf, kSize, centre, radius);
    ASSERT_FALSE(rect.empty());
    // Every point on the sphere lands inside, and the rectangle is a few of its widths at most.
    for (const Vector3 offset : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0), Vector3(0, 0, 1),
                                 glm::normalize(Vector3(1, 1, 1)), glm::normalize(Vector3(-1, -1, 1))}) {
        const Vector4 clip = shadowFromWorld * Vector4(centre + offset * radius, 1);
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * kSize, y = (clip.y / clip.w * 0.5f + 0.5f) * kSize;
        EXPECT_GE(x, float(rect.x0));
        EXPECT_LT(x, float(rect.x1));
        EXPECT_GE(y, float(rect.y0));
        EXPECT_LT(y, float(rect.y1));
    }
    const float diameter = 2 * radius * kSize / (2 * kHalf);
    EXPECT_LT(float(rect.x1 - rect.x0), diameter * 2);

    // Held to the map at its edge; nothing at all wholly past it.
    const TexelRect edge = TexelsCovering(shadowFromWorld, kHalf, kSize, sun * Vector3(4 + kHalf, -2, 0), radius);
    EXPECT_EQ(edge.x1, kSize);
    EXPECT_TRUE(TexelsCovering(shadowFromWorld, kHalf, kSize, sun * Vector3(4 + kHalf + 5, -2, 0), radius).empty());
}

}  // namespace
}  // namespace engine

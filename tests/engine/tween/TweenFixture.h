#pragma once
// An engine with a tween system and an empty scene, stepped by exact frame times.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace tweentest {

using namespace engine;

class TweenFixture : public ::testing::Test {
protected:
    // Frame times that are exact in binary, so tween ends fall on frame boundaries.
    void Advance(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(seconds);
    }
    Transform& MakeTransform(const char* name = "Thing") { return scene.CreateObject(name).transform(); }

    // A float tween on `value` with a linear ease, so values are easy to predict.
    Tween Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    Engine engine;
    TweenSystem tweens;
    Scene& scene = engine.scenes().CreateEmptyScene("TweenTest");
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tweentest

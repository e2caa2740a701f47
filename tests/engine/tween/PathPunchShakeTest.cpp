/*
 * Runs punch, shake and path tweens on transforms from the shared fixture, moving time on by hand
 * with Advance and sampling the transform after each step. Punches and shakes are judged by how
 * far they swing and by where they come to rest, the path by how close it comes to its waypoints
 * and how evenly it moves. Shakes draw on the global Random, so the tests that use them seed it
 * first.
 */
#include "TweenFixture.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace tweentest {
namespace {

using MotionTest = TweenFixture;

TEST_F(MotionTest, PunchesAndShakesSwingAndComeBackToTheExactStart) {
    // Fixes the shake's random course, so the extremes measured below are the same on each run.
    Random::Seed(7);
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        std::function<Vector3(const Transform&)> read;  // the punched property, as a vector
    };
    const auto position = [](const Transform& t) { return t.localPosition(); };
    const Case cases[] = {
        {"position", [](Transform& t) { return Tweens::PunchPosition(t, {0, 1, 0}, 0.5f); }, position},
        {"scale", [](Transform& t) { return Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.6f, 4, 0.8f); },
         [](const Transform& t) { return t.localScale(); }},
        {"rotation", [](Transform& t) { return Tweens::PunchRotation(t, {0, 0, 30}, 0.5f); },
         [](const Transform& t) { return Vector3(t.localRotation().x, t.localRotation().y, t.localRotation().z); }},
        {"shake", [](Transform& t) { return Tweens::ShakePosition(t, {0.2f, 0, 0}, 0.3f, 10, 90); }, position},
    };
    for (const Case& c : cases) {
        Transform& t = MakeTransform(c.name);
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalScale({1, 1, 1});
        t.SetLocalEulerAngles({0, 40, 0});
        const Vector3 rest = c.read(t);
        const Quaternion restRotation = t.localRotation();
        const Tween tween = c.start(t);
        // The extremes start at opposite ends of the float range, so the first sample replaces
        // both.
        float farthest = 0, lowest = std::numeric_limits<float>::max(), highest = -lowest;
        while (tween.IsActive()) {
            Advance(1 / 120.0f);
            const Vector3 offset = c.read(t) - rest;
            farthest = std::max(farthest, glm::length(offset));
            // The sum of the components serves as a signed distance from the rest value: it goes
            // negative once the property swings back past its start, which a length cannot show.
            const float along = offset.x + offset.y + offset.z;
            lowest = std::min(lowest, along);
            highest = std::max(highest, along);
        }
        EXPECT_GT(farthest, 0.05f) << c.name;
        EXPECT_LT(lowest, 0) << c.name << " swings back past the start";
        EXPECT_GT(highest, 0) << c.name;
        // Exactly the start; a rotation only as exactly as the transform's normalising allows.
        if (std::string_view(c.name) != "rotation") {
            EXPECT_EQ(c.read(t), rest) << c.name;
        }
        EXPECT_LT(Angle(t.localRotation(), restRotation), 1e-3f) << c.name;
        // q and -q stand for the same rotation, so a dot product near +1 also demands the original
        // sign, beyond what an angle between rotations need tell.
        EXPECT_NEAR(glm::dot(t.localRotation(), restRotation), 1.0f, 1e-6f) << c.name;
    }
}

TEST_F(MotionTest, ShakeMovesOnlyAlongItsStrengthAndRepeatsWithTheSeed) {
    auto run = [&](std::uint32_t seed) {
        Random::Seed(seed);
        Transform& t = MakeTransform();
        Tweens::ShakePosition(t, {0.2f, 0, 0}, 0.3f, 10, 90);
        std::vector<Vector3> track;
        // 18 steps of 1/60 second cover the shake's whole 0.3 seconds.
        for (int i = 0; i < 18; ++i) {
            Advance(1 / 60.0f);
            track.push_back(t.localPosition());
        }
        return track;
    };
    const std::vector<Vector3> first = run(3);
    // Exact equality holds because run seeds afresh and starts from a new transform each time.
    EXPECT_EQ(first, run(3));
    EXPECT_NE(first, run(4));
    for (const Vector3& p : first) {
        EXPECT_LE(std::abs(p.x), 0.2f);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.z, 0);
    }
}

TEST_F(MotionTest, PathPassesThroughItsWaypointsAtAnEvenSpeed) {
    Transform& t = MakeTransform();
    t.SetPosition({0, 0, 0});
    const Vector3 waypoints[] = {{0, 0, 0}, {2, 1, 0}, {4, 0, 1}, {4, 3, 3}};
    // With a linear ease the share of the path covered follows time directly; another curve would
    // make the steps below uneven by design.
    const Tween tween = Tweens::Path(t, waypoints, 1.0f).SetEase(Ease::Linear);
    std::vector<float> nearest(std::size(waypoints), std::numeric_limits<float>::max());
    std::vector<float> steps;
    Vector3 previous = t.position();
    for (int i = 0; i < 1000; ++i) {
        Advance(1 / 1000.0f);
        for (size_t w = 0; w < nearest.size(); ++w)
            nearest[w] = std::min(nearest[w], Distance(t.position(), waypoints[w]));
        // Measures a chord every 50 steps, giving 20 chords of 0.05 seconds each.
        if (i % 50 == 49) {
            steps.push_back(Distance(t.position(), previous));
            previous = t.position();
        }
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(t.position(), Vector3(4, 3, 3));
    for (size_t w = 0; w < nearest.size(); ++w) EXPECT_LT(nearest[w], 0.02f) << "waypoint " << w;
    // Equal times cover equal stretches of curve (chords of a gently bending curve, within 5 %).
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    // Compares the longest chord with the shortest, so a rush or a lull at any waypoint shows up.
    EXPECT_LT(*longest / *shortest, 1.05f);
}

}  // namespace
}  // namespace tweentest

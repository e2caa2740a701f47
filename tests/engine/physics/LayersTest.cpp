/*
 * Checks how layer names turn into numbers and masks, and how a point on the screen turns into a
 * ray from a camera. Names are looked up in the set installed at the time, so the first test swaps
 * in its own through a scope.
 */
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/core/Layers.h"
#include "engine/physics/Ray.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

TEST(Layers, BuiltInNamesUntilSettingsNameMore) {
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Pickup"), -1);
    EXPECT_FALSE(LayerMask(LayerMask::kDefaultRaycastLayers).Contains(2));

    std::array<std::string, Layers::kCount> names;
    names[8] = "Pickup";
    names[9] = "NPC";
    Layers named(names);
    // Declared after `named`, so it is destroyed first and never outlasts the names it installed.
    Layers::Scope installed(named);
    EXPECT_EQ(LayerMask::NameToLayer("Pickup"), 8);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");  // built-in names stay where settings leave a gap
    // Each name sets the bit of its layer number: 8 and 9 give 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Pickup", "NPC"}).value, (1u << 8) | (1u << 9));
}

TEST(Layers, UnknownNamesAreLeftOutOfAMaskWithAWarning) {
    LogCapture capture;
    // "Default" is layer 0, so its bit is 1; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Nope"}).value, 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Layer 'Nope' is not defined; it is left out of the mask"));
}

TEST(ScreenPointToRay, ThroughTheScreenFromBottomLeft) {
    Engine engine;
    Transform& camera = engine.scenes().CreateEmptyScene("Rays").CreateObject("Camera").transform();
    camera.SetPosition({1, 2, 3});
    const Vector2 screen(1280, 720);
    // The 60 degree view angle is vertical, so the top edge is 30 degrees up. Sideways the same
    // tangent is scaled by 1280 / 720 = 16 / 9.
    const float tan30 = std::tan(30 * kDegToRad);
    struct Case {
        Vector2 point;
        Vector3 direction;
    };
    for (auto [point, direction] : {Case{{640, 360}, {0, 0, 1}},
                                    Case{{640, 720}, glm::normalize(Vector3(0, tan30, 1))},
                                    Case{{0, 0}, glm::normalize(Vector3(-tan30 * 16 / 9, -tan30, 1))}}) {
        const Ray ray = ScreenPointToRay(camera, 60, screen, point);
        EXPECT_EQ(ray.origin, Vector3(1, 2, 3));
        EXPECT_NEAR(glm::distance(ray.direction, direction), 0, 1e-5f) << point.x << "," << point.y;
    }
    // Turned on two axes, the middle of the screen must still look along the camera's forward.
    camera.SetEulerAngles({26, 90, 0});
    EXPECT_NEAR(glm::distance(ScreenPointToRay(camera, 60, screen, {640, 360}).direction, camera.forward()), 0, 1e-5f);

    LogCapture capture;
    // A screen of no size has no aspect ratio, so the ray falls back to straight ahead and one
    // error is logged.
    EXPECT_NEAR(glm::distance(ScreenPointToRay(camera, 60, {0, 0}, {0, 0}).direction, camera.forward()), 0, 1e-5f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace

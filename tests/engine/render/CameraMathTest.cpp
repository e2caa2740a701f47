/*
 * Checks the camera's geometry: projecting world points to the screen, casting rays back out, the
 * clip matrix, the choice of main camera and frustum culling. The tests use fixed poses and a
 * screen of 1280 by 720, so the expected values follow by simple arithmetic. The camera looks
 * along its own +z, and the projection tests depend on SetUp having set the screen size first.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraMathTest : public ::testing::Test {
protected:
    void SetUp() override { InputFeed::SetScreenSize({1280, 720}); }

    // Makes a new scene on each call and poses the object before adding the camera.
    Camera& MakeCamera(const Vector3& position, const Vector3& euler) {
        SceneObject& object = engine.scenes().CreateEmptyScene("Test").CreateObject("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    Engine engine;
};

}  // namespace

TEST_F(CameraMathTest, WorldPointsLandWhereTheCameraSeesThem) {
    Camera& camera = MakeCamera({0, 1, -5}, {0, 0, 0});
    struct Case {
        Vector3 world;
        float x, y, z;  // x and y: -1 left/bottom, 0 centre, +1 right/top of the screen
    };
    // From z = -5, a point at z = 5 is 10 ahead, and one at z = -8 gets depth -3, which marks it
    // as behind. Screen y grows upwards, so the point below the camera lands under 360.
    for (auto [world, x, y, z] : {Case{{0, 1, 5}, 0, 0, 10}, {{1, 1, 0}, 1, 0, 5}, {{0, 0, 0}, 0, -1, 5}, {{0, 1, -8}, 0, 0, -3}}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, z, 1e-3f);
        if (x == 0) EXPECT_NEAR(screen.x, 640, 0.5f);
        else EXPECT_EQ(screen.x > 640, x > 0);
        if (y == 0) EXPECT_NEAR(screen.y, 360, 0.5f);
        else EXPECT_EQ(screen.y > 360, y > 0);
    }
}

// Screen rays (physics) and screen points (render) are two halves of one convention.
TEST_F(CameraMathTest, TheRayThroughAScreenPointPassesThroughTheWorldPoint) {
    Camera& camera = MakeCamera({2, 1.6f, -4}, {20, -35, 5});
    camera.fieldOfView = 50;
    for (const Vector3 world : {Vector3(0, 0, 0), Vector3(-1, 2, 3), Vector3(0.5f, 0.2f, 1)}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // The ray runs forwards, so a point with negative depth could not lie on it.
        ASSERT_GT(screen.z, 0);
        const Ray ray = camera.ScreenPointToRay(Vector2(screen));
        // Measured from the ray's own origin, so the check holds wherever along the line the ray
        // starts.
        const Vector3 toPoint = world - ray.origin;
        // A cosine above 0.99999 allows an error of about a quarter of a degree.
        EXPECT_GT(glm::dot(glm::normalize(toPoint), ray.direction), 0.99999f);
    }
}

TEST_F(CameraMathTest, ClipSpaceKeepsOnlyWhatIsInFrontWithinTheClipPlanes) {
    const CameraLens lens{60, 0.5f, 100};
    const glm::mat4 clip = ClipFromCamera(lens, 16.0f / 9.0f);
    // Clip coordinates become depth only after division by w. Near 0.5 maps to -1 and far 100 to
    // 1, with values crowding towards the far end: 10 already gives about 0.91 and 20 about 0.96.
    auto depth = [&](float z) {
        const Vector4 p = clip * Vector4(0, 0, z, 1);
        return p.z / p.w;
    };
    EXPECT_NEAR(depth(0.5f), -1, 1e-4f);
    EXPECT_NEAR(depth(100), 1, 1e-3f);
    EXPECT_LT(depth(10), depth(20));
    EXPECT_LT((clip * Vector4(0, 0, -10, 1)).w, 0);  // behind the camera
}

// The untagged camera is created first, so the tag must outrank creation order. When the tagged
// object goes inactive the other camera takes over, and with that one disabled too there is no
// main camera.
TEST_F(CameraMathTest, MainCameraPrefersTheTaggedOne) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    Camera& first = scene.CreateObject("First").AddComponent<Camera>();
    SceneObject& tagged = scene.CreateObject("Tagged");
    tagged.tag = "MainCamera";
    Camera& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraMathTest, TheFrustumKeepsWhatTheCameraCanSee) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    // World to camera is applied first and then camera to clip, so the frustum can be tested with
    // spheres in world space.
    const Frustum view(ClipFromCamera(camera.lens(), 16.0f / 9.0f) * CameraFromWorld(camera.transform()));
    struct Case {
        Vector3 centre;
        float radius;
        bool seen;
    };
    // The radius decides the close cases. Centred 10 behind the camera, a sphere of radius 11
    // still reaches z = 1 and is seen. At z = 0.1, radius 0.05 ends at 0.15, before the near
    // plane, while radius 0.5 reaches 0.6, beyond it.
    for (auto [centre, radius, seen] : {Case{{0, 0, 10}, 0.5f, true}, {{0, 0, -10}, 0.5f, false}, {{0, 0, -10}, 11, true},
                                        {{40, 0, 10}, 1, false}, {{40, 0, 10}, 30, true}, {{0, 0, 2000}, 1, false},
                                        {{0, 0, 0.1f}, 0.05f, false}, {{0, 0, 0.1f}, 0.5f, true}})
        EXPECT_EQ(view.Intersects(centre, radius), seen) << centre.x << " " << centre.z << " r " << radius;
}

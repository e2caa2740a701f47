/*
 * Moves a capsule-shaped player against walls, steps, ramps and doors and checks where its feet
 * end up. The fixture lays a ground with its top at y = 0 and sets the player just above it; tests
 * add obstacles, then call Move directly or through Walk, which also steps the physics. Most
 * expected positions come from an obstacle's near face less the capsule's radius.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CharacterController.h"

#include <cmath>

namespace physics_test {
namespace {

class CharacterControllerTest : public PhysicsFixture {
protected:
    // Members are set up in this order: the controller is looked up on the player, so it must stay
    // below it.
    SceneObject& ground = Ground();
    SceneObject& player = MakePlayer();
    CharacterController& controller = *player.GetComponent<CharacterController>();

    SceneObject& MakePlayer() {
        SceneObject& made = scene.CreateObject("Player");
        auto& capsule = made.AddComponent<CharacterController>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        // Half the height, so the capsule's bottom is at the object's position and Feet() can
        // return that position as it is.
        capsule.center = {0, 0.9f, 0};
        made.transform().SetPosition({0, 0.05f, 0});
        return made;
    }
    Vector3 Feet() const { return player.transform().position(); }
    // A board rising towards +z from the ground at z = 1.
    SceneObject& Ramp(float degrees) {
        constexpr float kHalfLength = 3;
        constexpr float kHalfThickness = 0.1f;
        const float angle = degrees * kDegToRad;
        SceneObject& ramp = Box("Ramp", {0, 0, 0}, {4, 2 * kHalfThickness, 2 * kHalfLength});
        ramp.transform().SetEulerAngles({-degrees, 0, 0});
        // Places the centre so that the top edge of the low end lies at y = 0, z = 1 for any
        // angle. At 30 degrees the centre is at y = 1.5 - 0.087 = 1.413 and z = 1 + 2.598 + 0.05 =
        // 3.648.
        ramp.transform().SetPosition({0, kHalfLength * std::sin(angle) - kHalfThickness * std::cos(angle),
                                      1 + kHalfLength * std::cos(angle) + kHalfThickness * std::sin(angle)});
        // Box() synced the ramp while it lay flat at the origin; without this the physics could
        // still have it there.
        physics.SyncTransforms();
        return ramp;
    }
    // Walks `motion` per frame for `frames` frames with a small pull down, as a player does.
    void Walk(const Vector3& motion, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller.Move(motion + Vector3(0, -0.04f, 0));
            Steps(1);
        }
    }
};

TEST_F(CharacterControllerTest, CannotWalkThroughAWall) {
    Box("Wall", {0, 1, 2}, {4, 2, 0.2f});
    Walk({0, 0, 0.1f}, 50);
    // The wall's near face is at z = 1.9, so the feet stop near 1.55 though 5 m were asked for.
    // The window allows 1 mm too far and 5 cm short.
    EXPECT_LT(Feet().z, 1.9f - 0.35f + 0.001f);
    EXPECT_GT(Feet().z, 1.9f - 0.35f - 0.05f);
    EXPECT_TRUE(HasFlag(controller.collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(controller.isGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    Box("Wall", {0, 1, 1}, {20, 2, 0.2f});
    Walk({0.1f, 0, 0.1f}, 30);
    EXPECT_LT(Feet().z, 0.9f - 0.35f + 0.001f);
    EXPECT_GT(Feet().x, 2.5f);  // most of the sideways part of three metres
}

TEST_F(CharacterControllerTest, ClimbsStepsAndSlopesUpToItsLimits) {
    struct Case {
        const char* what;
        float stepHeight;    // a block this high in the way
        float slopeDegrees;  // or a ramp this steep (0: no ramp)
        bool climbs;
    };
    const Case cases[] = {
        {"low step", 0.25f, 0, true},
        {"high step", 0.5f, 0, false},
        {"gentle ramp", 0, 30, true},
        {"steep ramp", 0, 60, false},
    };
    for (const Case& c : cases) {
        // Back to the start, then a short move down so that each case begins on the ground.
        player.transform().SetPosition({0, 0.05f, 0});
        controller.Move({0, -0.1f, 0});
        SceneObject& obstacle = c.slopeDegrees > 0 ? Ramp(c.slopeDegrees) : Box("Step", {0, c.stepHeight / 2, 3}, {4, c.stepHeight, 4});
        Walk({0, 0, 0.05f}, 60);
        // Both kinds of obstacle begin at z = 1, so a player held back stays near 0.65, while one
        // that climbs gets well past 1.5 out of 3 m asked.
        EXPECT_EQ(Feet().z > 1.5f, c.climbs) << c.what << " z=" << Feet().z;
        if (!c.climbs) {
            // Held back, it stands still against the obstacle rather than bouncing off it.
            const Vector3 held = Feet();
            Walk({0, 0, 0.05f}, 5);
            EXPECT_NEAR(glm::distance(Feet(), held), 0, 0.002f) << c.what;
        }
        // Takes the obstacle out of the way, or the next case would meet it as well.
        obstacle.SetActive(false);
    }
}

TEST_F(CharacterControllerTest, FallsUnderTheGravityItsUserAppliesAndLands) {
    player.transform().SetPosition({0, 3, 0});
    float fallSpeed = 0;
    for (int i = 0; i < 100; ++i) {
        // Gravity is the caller's work: 0.196 m/s is added per 0.02 s step. Falling 3 m takes
        // about 0.78 s, or 39 steps, well within the 100.
        fallSpeed -= 9.81f * 0.02f;
        controller.Move({0, fallSpeed * 0.02f, 0});
        if (controller.isGrounded()) break;
    }
    EXPECT_TRUE(controller.isGrounded());
    // At rest the feet stay one skin width above the ground, not at 0.
    EXPECT_NEAR(Feet().y, controller.skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, KeepsToTheGroundWalkingDownASlopeAndOffALowLedge) {
    Ramp(20);
    // At z = 4 the ramp's surface is 3 * tan(20) = 1.09 m high, so the 0.5 m move down reaches it.
    player.transform().SetPosition({0, 1.3f, 4});
    controller.Move({0, -0.5f, 0});
    ASSERT_TRUE(controller.isGrounded());
    // Faster down the slope than the small pull alone would follow.
    for (int i = 0; i < 60; ++i) {
        // The slope drops 0.029 m for 0.08 m forward but the pull is only 0.001, so Move itself
        // must keep the player down.
        controller.Move({0, -0.001f, -0.08f});
        EXPECT_TRUE(controller.isGrounded()) << i;
    }
    EXPECT_LT(Feet().z, 0);
    EXPECT_NEAR(Feet().y, controller.skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfAWallThatMovedIntoIt) {
    controller.Move({0, -0.1f, 0});
    Box("Door", {0, 1, 0.4f}, {4, 2, 0.2f});  // its near face at z = 0.3, 5 cm into the capsule
    // Almost no motion is asked for, so the 5 cm back to z = -0.05 come from Move pushing the
    // capsule out.
    controller.Move({0, -0.01f, 0});
    EXPECT_NEAR(Feet().z, 0.3f - 0.35f, 0.01f);
    EXPECT_NEAR(Feet().y, controller.skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, CarriedThingsDoNotBlockIt) {
    SceneObject& carried = Box("Carried", {0, 1.2f, 0.6f}, {0.3f, 0.3f, 0.3f});
    // The box's near face is only 10 cm ahead of the capsule, so it would stop the walk at once if
    // children counted as obstacles.
    carried.transform().SetParent(&player.transform());
    Walk({0, 0, 0.1f}, 20);
    EXPECT_GT(Feet().z, 1.9f);
}

}  // namespace
}  // namespace physics_test

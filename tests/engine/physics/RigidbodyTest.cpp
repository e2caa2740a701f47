/*
 * Steps a physics world and checks how rigidbodies move: falling, being thrown, pushed, carried or
 * teleported. A test builds boxes with the fixture's helpers, advances time with Steps or Seconds,
 * and reads the result from the transform or the body's velocity. One step lasts 0.02 s, and the
 * expected speeds and distances are derived from that. Several tests also check which body a
 * collider belongs to, which changes as bodies are added or disabled.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, DroppedBodyFallsAndComesToRestOnTheGround) {
    Ground();
    SceneObject& crate = Box("Crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody& body = Body(crate);
    Seconds(0.3f);
    EXPECT_LT(crate.transform().position().y, 1.8f);
    EXPECT_LT(body.velocity().y, -1);
    Seconds(3);
    // A box 0.5 high rests with its centre half that, 0.25, above the ground. The tolerances leave
    // room for slight sinking and residual motion.
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(glm::length(body.velocity()), 0, 0.05f);
}

// A body falls when it is dynamic and uses gravity; being kinematic overrides the gravity flag.
TEST_F(RigidbodyTest, WhatFallsDependsOnKinematicAndGravity) {
    struct Case {
        bool kinematic;
        bool gravity;
        bool falls;
    };
    for (auto [kinematic, gravity, falls] : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SceneObject& crate = Box("Crate", {0, 5, 0});
        Body(crate, kinematic).useGravity = gravity;
        Seconds(0.5f);
        EXPECT_EQ(crate.transform().position().y < 4, falls) << kinematic << gravity;
        // The next crate starts at the same spot, so this one must be out of the way first.
        crate.SetActive(false);
    }
}

TEST_F(RigidbodyTest, ThrownBodyFliesAlongTheCameraForward) {
    Transform& camera = scene.CreateObject("Camera").transform();
    camera.SetEulerAngles({-20, 35, 0});
    SceneObject& item = Box("Item", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
    item.transform().SetParent(&camera);
    // Kinematic while held, so the steps before the throw do not let it drop out of the hand.
    Rigidbody& body = Body(item, true);
    Steps(5);

    // Drop it off the hand and give it the throw, as a player's throw button does.
    item.transform().SetParent(nullptr);
    // The body must be dynamic before the force is added, because a kinematic one follows its
    // transform rather than forces.
    body.isKinematic = false;
    body.AddForce(camera.forward() * 5.0f, ForceMode::VelocityChange);
    const Vector3 start = item.transform().position();
    Steps(1);
    // The throw sets 5 units per second, and one step of gravity is already included in the
    // velocity by the time it is read.
    const Vector3 afterStep = camera.forward() * 5.0f + physics.gravity() * 0.02f;
    EXPECT_NEAR(glm::distance(body.velocity(), afterStep), 0, 0.01f);
    Seconds(0.3f);
    const Vector3 travelled = item.transform().position() - start;
    const Vector3 flatForward = glm::normalize(Vector3(camera.forward().x, 0, camera.forward().z));
    EXPECT_NEAR(glm::dot(glm::normalize(Vector3(travelled.x, 0, travelled.z)), flatForward), 1, 1e-4f);
    // The start was taken before the single step, so the flight lasts 0.02 + 0.3 = 0.32 s. Gravity
    // does not act sideways, so the flat distance is 5 * 0.32 times the level part of forward:
    // with a pitch of 20 degrees, about 1.6 * 0.94 = 1.5.
    EXPECT_NEAR(glm::length(Vector3(travelled.x, 0, travelled.z)), 5 * 0.32f * glm::length(Vector3(camera.forward().x, 0, camera.forward().z)),
                0.02f);
}

TEST_F(RigidbodyTest, ForceModesAndMass) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, mass 2, a push of 10 along x
    };
    // VelocityChange ignores mass and time and gives 10. Impulse divides by mass: 10 / 2 = 5.
    // Acceleration multiplies by the step: 10 * 0.02 = 0.2. Force does both: 10 / 2 * 0.02 = 0.1.
    for (auto [mode, expectedSpeed] : {Case{ForceMode::VelocityChange, 10}, Case{ForceMode::Impulse, 5},
                                       Case{ForceMode::Acceleration, 0.2f}, Case{ForceMode::Force, 0.1f}}) {
        SceneObject& crate = Box("Crate", {0, 5, 0});
        Rigidbody& body = Body(crate);
        body.mass = 2;
        body.useGravity = false;
        body.AddForce({10, 0, 0}, mode);
        Steps(1);
        EXPECT_NEAR(body.velocity().x, expectedSpeed, 1e-4f) << static_cast<int>(mode);
        crate.SetActive(false);
    }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Ground();
    SceneObject& pusher = Box("Pusher", {-2, 0.5f, 0});
    Body(pusher, true);
    SceneObject& crate = Box("Crate", {0, 0.5f, 0});
    Body(crate);
    for (int i = 0; i < 50; ++i) {
        // Fifty moves of 0.04 carry the pusher from -2 to 0. Its front face ends at 0.5, so the
        // unit crate, touching it, must have its centre near 1.
        pusher.transform().Translate({0.04f, 0, 0});
        Steps(1);
    }
    // The crate's resistance must not hold a kinematic body back from where its transform was put.
    EXPECT_NEAR(pusher.transform().position().x, 0, 1e-4f);
    EXPECT_GT(crate.transform().position().x, 0.9f);
}

TEST_F(RigidbodyTest, BodyCollidersOnChildrenMoveWithItAndAreHitOneByOne) {
    constexpr int kHandleLayer = 8;
    SceneObject& crate = Box("Crate", {0, 10, 0});
    Rigidbody& body = Body(crate);
    SceneObject& handle = Box("Handle", {0, 10, 0}, {0.2f, 0.2f, 0.2f}, kHandleLayer);
    handle.transform().SetParent(&crate.transform());
    // The handle has no body of its own. Its near face is at z = -1.1 and the crate's at -0.5, so
    // from z = -3 the ray meets the handle first.
    handle.transform().SetLocalPosition({0, 0, -1});
    Steps(1);
    EXPECT_EQ(handle.GetComponent<BoxCollider>()->attachedRigidbody(), &body);

    Seconds(0.5f);
    const float y = crate.transform().position().y;
    EXPECT_LT(y, 9);
    RaycastHit hit;
    // Through the handle, then the crate: with the handle's layer only, the handle is what is hit.
    ASSERT_TRUE(Physics::Raycast(Ray({0, y, -3}, {0, 0, 1}), hit, 5, 1u << kHandleLayer));
    EXPECT_EQ(&hit.object(), &handle);
    ASSERT_TRUE(Physics::Raycast(Ray({0, y, -3}, {0, 0, 1}), hit, 5, 1u));
    EXPECT_EQ(&hit.object(), &crate);
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);

    // Without the body, both stay where they fell, static.
    body.SetEnabled(false);
    EXPECT_EQ(handle.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    Seconds(0.5f);
    // Exact equality is intended: with the body disabled, nothing may move the crate even
    // slightly.
    EXPECT_EQ(crate.transform().position().y, y);
    EXPECT_TRUE(Physics::Raycast(Ray({0, y, -3}, {0, 0, 1}), hit, 5, 1u << kHandleLayer));
}

TEST_F(RigidbodyTest, BodyAddedAfterItsColliderAndAWorldMadeLateAdoptWhatExists) {
    SceneObject& ball = scene.CreateObject("Ball");
    ball.transform().SetPosition({0, 3, 0});
    ball.AddComponent<SphereCollider>();
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    // Checked without a step in between: adding the body must take over the existing collider at
    // once.
    EXPECT_EQ(ball.GetComponent<SphereCollider>()->attachedRigidbody(), &body);

    // A second world, made while the scene exists, picks everything up on its own.
    PhysicsWorld later;
    EXPECT_TRUE(later.IsRegistered(*ball.GetComponent<SphereCollider>()));
    Seconds(0.5f);
    EXPECT_LT(ball.transform().position().y, 2.5f);
}

TEST_F(RigidbodyTest, SettingTheTransformOfADynamicBodyPutsItThere) {
    SceneObject& crate = Box("Crate", {0, 5, 0});
    Rigidbody& body = Body(crate);
    Seconds(0.5f);
    crate.transform().SetPosition({3, 20, 0});
    // The crate has been falling for half a second, and without this reset its speed would carry
    // it past the 0.01 tolerance in a single step. Starting from rest, a step moves it by no more
    // than about gravity * 0.02 * 0.02.
    body.SetVelocity({0, 0, 0});
    Steps(1);
    EXPECT_NEAR(crate.transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(crate.transform().position().y, 20, 0.01f);
}

}  // namespace
}  // namespace physics_test

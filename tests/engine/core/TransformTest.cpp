/*
 * Pins down the rotation conventions and the transform hierarchy that scene code relies on. The
 * free rotation functions are checked first, on plain values. The fixture tests then build objects
 * in an empty scene and check poses, sibling order, path lookup and active state as parents
 * change.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Euler, RoundTripsAndFollowsTheAxisConvention) {
    // The angles themselves are compared, so 300 must come back as 300 and not as -60. Pitch stops
    // at 89 because at 90 the yaw and roll turn about the same axis and can't be told apart.
    for (Vector3 euler : {Vector3(26, 0, 0), Vector3(0, 90, 0), Vector3(10, 200, 30), Vector3(0, 0, 45),
                          Vector3(300, 15, 350), Vector3(89, 45, 0)}) {
        ExpectNear(QuaternionToEuler(EulerToQuaternion(euler)), euler);
    }
    // Pitching 26 degrees about x looks down; yawing 90 about y turns +Z into +X.
    ExpectNear(Forward(EulerToQuaternion({26, 0, 0})), {0, -std::sin(26 * kDegToRad), std::cos(26 * kDegToRad)});
    ExpectNear(Forward(EulerToQuaternion({0, 90, 0})), {1, 0, 0});
    // Z first, then X, then Y.
    const Quaternion composed = EulerToQuaternion({0, 90, 0}) * EulerToQuaternion({30, 0, 0}) * EulerToQuaternion({0, 0, 10});
    EXPECT_NEAR(Angle(EulerToQuaternion({30, 90, 10}), composed), 0, 1e-3);
}

TEST(Rotation, LookSlerpAndAngle) {
    ExpectNear(Forward(LookRotation({1, 0, 1})), glm::normalize(Vector3(1, 0, 1)));
    const Quaternion a = IdentityRotation(), b = EulerToQuaternion({0, 90, 0});
    EXPECT_NEAR(Angle(a, b), 90, 1e-3);
    EXPECT_NEAR(Angle(a, Slerp(a, b, 0.5f)), 45, 1e-3);
    EXPECT_NEAR(Angle(b, Slerp(a, b, 2.0f)), 0, 1e-3);  // clamped
    EXPECT_NEAR(Angle(a, RotateTowards(a, b, 30)), 30, 1e-3);
}

// The engine must be declared before the scene, which is a reference obtained from it and is
// initialised second.
class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
};

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldPose) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = scene.CreateObject("Child");
    child.transform().SetPosition({10, 0, 4});

    // Keeping the world pose means solving for the local one: the world offset (0, 0, 4) is (-4,
    // 0, 0) before the parent's yaw of 90, and halving it for the scale of 2 gives (-2, 0, 0).
    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().position(), {10, 0, 4});
    ExpectNear(child.transform().lossyScale(), {1, 1, 1});
    EXPECT_NEAR(Angle(child.transform().rotation(), IdentityRotation()), 0, 1e-3);
    ExpectNear(child.transform().localPosition(), {-2, 0, 0});

    SceneObject& other = scene.CreateObject("Other");
    other.transform().SetLocalPosition({1, 0, 0});
    // Dropping the world pose keeps the local numbers: (1, 0, 0) is scaled to (2, 0, 0), turned by
    // the yaw to (0, 0, -2), then moved by the parent's 10 along x.
    other.transform().SetParent(&parent.transform(), false);
    ExpectNear(other.transform().localPosition(), {1, 0, 0});
    ExpectNear(other.transform().position(), {10, 0, -2});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndPathsFindThem) {
    SceneObject& player = scene.CreateObject("FirstPersonController");
    SceneObject& joint = scene.CreateObject("Joint", &player.transform());
    SceneObject& camera = scene.CreateObject("PlayerCamera", &joint.transform());
    SceneObject& hold = scene.CreateObject("HoldPosition", &camera.transform());
    SceneObject& second = scene.CreateObject("Second", &player.transform());

    EXPECT_EQ(scene.Find("FirstPersonController/Joint/PlayerCamera/HoldPosition"), &hold);
    EXPECT_EQ(scene.Find("FirstPersonController/Nope"), nullptr);
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    // Joint moves from index 0 to 1, so Second slides down to 0.
    joint.transform().SetAsLastSibling();
    EXPECT_EQ(&player.transform().GetChild(0), &second.transform());
    EXPECT_EQ(joint.transform().GetSiblingIndex(), 1);

    // A loop in the hierarchy is refused.
    player.transform().SetParent(&hold.transform());
    EXPECT_EQ(player.transform().parent(), nullptr);
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivates) {
    SceneObject& box = scene.CreateObject("Box");
    box.SetActive(false);
    SceneObject& item = scene.CreateObject("Item");
    item.transform().SetParent(&box.transform());
    EXPECT_FALSE(item.activeInHierarchy());
    item.transform().SetParent(nullptr);
    // Item was never switched off itself, so leaving the inactive parent is enough to make it
    // active again.
    EXPECT_TRUE(item.activeInHierarchy());
}

}  // namespace

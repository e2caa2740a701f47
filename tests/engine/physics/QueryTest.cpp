/*
 * Exercises the static Physics queries (rays, sphere casts and overlaps) against colliders whose
 * surfaces can be worked out by hand. The fixture puts a wall and a door one behind the other on
 * the +z axis, and many tests reduce a query to the name of the object hit. Changes to colliders
 * reach the queries in different ways: moves, reparenting and new meshes are followed by a step
 * here, a new size by SyncTransforms, while disabling or deactivating counts at once. The last
 * test runs the queries with no world at all.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <functional>

namespace physics_test {
namespace {

// Keeps the door apart from the wall's layer, so a mask of 1u << 9 can pick it out behind the
// wall.
constexpr int kDoorLayer = 9;
const Ray kForward(Vector3(0, 0, 0), Vector3(0, 0, 1));

// The wall is declared before the door and so is registered first, an order the OverlapSphere test
// depends on.
class QueryTest : public PhysicsFixture {
protected:
    // A wall 0.2 m thick with its face at z = 1.9, and a door behind it.
    SceneObject& wall = Box("Wall", {0, 0, 2}, {2, 2, 0.2f});
    SceneObject& door = Box("Door", {0, 0, 3}, {2, 2, 0.2f}, kDoorLayer);

    // Turns a query into the hit object's name, with a miss giving no name, so hits and misses can
    // be checked by one comparison.
    std::string HitName(const Ray& ray, float reach, LayerMask mask, QueryTriggers triggers = QueryTriggers::Collide) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit, reach, mask, triggers) ? hit.object().name : "";
    }
};

TEST_F(QueryTest, NearestHitWinsAndTheWallHidesTheDoor) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit, 5));
    // Both boxes lie on the ray, with near faces at z = 1.9 and 2.9; the single-hit query has to
    // return the nearer one whatever order it tests them in.
    EXPECT_EQ(&hit.object(), &wall);
    EXPECT_EQ(hit.collider, wall.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 1.9f, 0.002f);
    EXPECT_NEAR(hit.point.z, 1.9f, 0.002f);
    EXPECT_NEAR(hit.normal.z, -1, 0.001f);

    const auto all = Physics::RaycastAll(kForward, 5);
    ASSERT_EQ(all.size(), 2u);
    // RaycastAll returns the hits sorted from near to far, so index 0 is the wall and index 1 the
    // door.
    EXPECT_EQ(&all[0].object(), &wall);
    EXPECT_EQ(&all[1].object(), &door);
    EXPECT_NEAR(all[1].distance, 2.9f, 0.002f);
}

// The wall's layer and trigger flag, the mask, the trigger mode and the reach vary from case to
// case, while the door stays a solid collider on its own layer. When the wall is filtered out the
// ray goes on to the door. A reach of 1.8 ends 0.1 short of the wall's face at 1.9, so that case
// finds nothing.
TEST_F(QueryTest, MasksTriggersAndReach) {
    struct Case {
        const char* what;
        int wallLayer;
        bool wallIsTrigger;
        LayerMask mask;
        QueryTriggers triggers;
        float reach;
        const char* expected;
    };
    const LayerMask defaults = LayerMask::kDefaultRaycastLayers;
    const Case cases[] = {
        {"default mask", 0, false, defaults, QueryTriggers::Collide, 5, "Wall"},
        {"wall on Ignore Raycast", Layers::kIgnoreRaycast, false, defaults, QueryTriggers::Collide, 5, "Door"},
        {"Ignore Raycast asked for", Layers::kIgnoreRaycast, false, LayerMask::kEverything, QueryTriggers::Collide, 5, "Wall"},
        {"door layer only", 0, false, 1u << kDoorLayer, QueryTriggers::Collide, 5, "Door"},
        {"no layers", 0, false, LayerMask::kNothing, QueryTriggers::Collide, 5, ""},
        {"trigger is hit", 0, true, defaults, QueryTriggers::Collide, 5, "Wall"},
        {"trigger ignored", 0, true, defaults, QueryTriggers::Ignore, 5, "Door"},
        {"trigger on Ignore Raycast", Layers::kIgnoreRaycast, true, defaults, QueryTriggers::Collide, 5, "Door"},
        {"short of the wall", 0, false, defaults, QueryTriggers::Collide, 1.8f, ""},
        {"unbounded", 0, false, defaults, QueryTriggers::Collide, Physics::kInfinity, "Wall"},
    };
    for (const Case& c : cases) {
        // Both properties are written in each pass, so no setting leaks from one case into the
        // next.
        wall.layer = c.wallLayer;
        wall.GetComponent<BoxCollider>()->isTrigger = c.wallIsTrigger;
        physics.SyncTransforms();
        EXPECT_EQ(HitName(kForward, c.reach, c.mask, c.triggers), c.expected) << c.what;
    }
}

TEST_F(QueryTest, StaticCollidersFollowTheirTransformAndSwitches) {
    // At x = 5 the wall spans x from 4 to 6, which clears the ray at x = 0 and uncovers the door.
    wall.transform().SetPosition({5, 0, 2});
    Steps(1);
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Door");

    wall.transform().SetPosition({0, 0, 2});
    Steps(1);
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Wall");
    // Steps only look at static colliders that moved; a new size counts from SyncTransforms.
    door.GetComponent<BoxCollider>()->size = {2, 2, 3};  // now reaches forward to z = 1.5
    physics.SyncTransforms();
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Door");

    // No step or sync follows these switches: disabling a collider, or deactivating and
    // reactivating its object, must show in the very next query.
    door.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Wall");
    wall.SetActive(false);
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "");
    wall.SetActive(true);
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Wall");
}

// Static colliders that have settled must still be found again when an ancestor moves, when their
// mesh is replaced, or when they are put under a different parent. Each change is followed by one
// step before it is queried.
TEST_F(QueryTest, StaticCollidersFollowAMovedParentAndANewMeshFromTheNextStep) {
    SceneObject& street = scene.CreateObject("Street");
    SceneObject& bin = Box("Bin", {0, 0, 1}, {0.5f, 2, 0.5f});
    bin.transform().SetParent(&street.transform());
    SceneObject& ramp = scene.CreateObject("Ramp");
    ramp.transform().SetParent(&street.transform());
    // Without a mesh yet, the ramp has nothing to hit; it is there so that a mesh given later,
    // under an already moved parent, is picked up.
    ramp.AddComponent<MeshCollider>();
    Steps(2);  // every static collider has settled
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Bin");

    street.transform().SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Wall");
    EXPECT_EQ(HitName(Ray({5, 0, 0}, {0, 0, 1}), 5, LayerMask::kEverything), "Bin");

    // A triangle across the ray at z = 0.5, in the ramp's space.
    ramp.GetComponent<MeshCollider>()->SetMesh({{-6, -1, 0.5f}, {-6, 1, 0.5f}, {-4, 0, 0.5f}}, {0, 1, 2});
    Steps(1);
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Ramp");

    // Put under another parent, it moves with that one.
    SceneObject& cart = scene.CreateObject("Cart");
    cart.transform().SetPosition({5, 0, 0});
    // The cart already stands where the street is, so the bin stays at x = 5 and the next move
    // comes from its new parent alone.
    bin.transform().SetParent(&cart.transform());
    Steps(1);
    cart.transform().SetPosition({-5, 0, 0});
    Steps(1);
    EXPECT_EQ(HitName(Ray({-5, 0, 0}, {0, 0, 1}), 5, LayerMask::kEverything), "Bin");
    // The bin must also be gone from its old place, not just present at the new one.
    EXPECT_EQ(HitName(Ray({5, 0, 0}, {0, 0, 1}), 5, LayerMask::kEverything), "");
}

TEST_F(QueryTest, ColliderTheRayStartsInIsNotHit) {
    // The camera sits inside the player's own capsule: in its straight middle, or up in its cap
    // looking down at something ahead.
    SceneObject& player = scene.CreateObject("Player");
    player.AddComponent<CharacterController>();
    EXPECT_EQ(HitName(Ray({0, 0.5f, 0}, {0, 0, 1}), 5, LayerMask::kEverything), "Wall");
    // This ray drops 0.3 for each unit of z, so at the wall's face it is at 0.8 - 0.57 = 0.23,
    // well within the wall's height.
    EXPECT_EQ(HitName(Ray({0, 0.8f, 0}, glm::normalize(Vector3(0, -0.3f, 1))), 5, LayerMask::kEverything), "Wall");
}

// A direction this short cannot be normalised into a meaningful ray, so the query reports a miss
// although the wall lies that way.
TEST_F(QueryTest, ZeroDirectionHitsNothing) { EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, 0.000001f}), 5, LayerMask::kEverything), ""); }

TEST_F(QueryTest, SphereCastHitsWhatTheRayPassesBy) {
    // The pole's near edge is at x = 0.35, so the plain ray at x = 0 passes it, but a sphere of
    // radius 0.5 does not. First contact with the corner at (0.35, 0.95) comes when the centre is
    // at about z = 0.95 - 0.36 = 0.59.
    SceneObject& pole = Box("Pole", {0.4f, 0, 1}, {0.1f, 2, 0.1f});
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Wall");
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(kForward, 0.5f, hit, 5));
    EXPECT_EQ(&hit.object(), &pole);
    // The sphere touches the pole's near corner region: well short of where the ray stops.
    EXPECT_LT(hit.distance, 1.0f);
}

// A mover looks ahead from inside its own body: what it starts in, and its own body, are not
// in the way; a body standing at its front is, even within the sphere's width of it.
TEST_F(QueryTest, SphereCastFromInsideAMoverSkipsItsOwnBody) {
    SceneObject& mover = Box("Mover", {0, 0, -2}, {1, 1, 2});
    Body(mover, true);
    // The mover's front is at z = -1 and this body's near face at z = -0.8. The gap of 0.2 is
    // smaller than the sphere's radius of 0.4, so the sphere reaches the body while still partly
    // inside the mover.
    SceneObject& standing = Box("Standing", {0, 0, -0.6f}, {0.4f, 1, 0.4f});
    Body(standing, true);
    Steps(1);
    const Ray ahead(Vector3(0, 0, -2), Vector3(0, 0, 1));
    RaycastHit hit;
    // The last argument names the transform whose own body is left out of the cast.
    ASSERT_TRUE(Physics::SphereCast(ahead, 0.4f, hit, 5, LayerMask::kEverything, QueryTriggers::Ignore, &mover.transform()));
    EXPECT_EQ(&hit.object(), &standing);
    Destroy(standing);
    // Destroy is deferred, so a step has to run before the second cast can expect the wall.
    Steps(1);
    ASSERT_TRUE(Physics::SphereCast(ahead, 0.4f, hit, 5, LayerMask::kEverything, QueryTriggers::Ignore, &mover.transform()));
    EXPECT_EQ(&hit.object(), &wall);
}

TEST_F(QueryTest, OverlapSphereFindsTouchingCollidersInRegistrationOrder) {
    SceneObject& ball = scene.CreateObject("Ball");
    ball.transform().SetPosition({0, 0, 2.6f});
    ball.AddComponent<SphereCollider>().radius = 0.2f;
    // The sphere spans z from 1.8 to 3.2 and touches all three. The ball contains the sphere's
    // centre and yet comes last, which shows that the order is by registration and not by
    // distance.
    const auto found = Physics::OverlapSphere({0, 0, 2.5f}, 0.7f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(&found[0]->object(), &wall);
    EXPECT_EQ(&found[1]->object(), &door);
    EXPECT_EQ(&found[2]->object(), &ball);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2.5f}, 0.7f, 1u << kDoorLayer).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 0.5f).empty());
}

TEST_F(QueryTest, OverlapBoxTurnsWithItsRotation) {
    // A long thin box 0.5 m in front of the wall (its face at z = 1.9): lying along the wall it
    // stays clear; turned to point at it, it reaches in.
    const Vector3 center{0, 0, 1.4f}, half{1, 0.1f, 0.1f};
    EXPECT_TRUE(Physics::OverlapBox(center, half, IdentityRotation()).empty());
    // Unturned, the box covers z from 1.3 to 1.5. A quarter turn about y lays its half length of 1
    // along z, giving 0.4 to 2.4, which enters the wall but stops short of the door at 2.9.
    const auto found = Physics::OverlapBox(center, half, EulerToQuaternion({0, 90, 0}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->object(), &wall);
    EXPECT_TRUE(Physics::OverlapBox(center, half, EulerToQuaternion({0, 90, 0}), 1u << kDoorLayer).empty());
}

// Builds one shape at a time and checks object, distance and normal of the hit. The normal has to
// be close to -x in each case, since the ray meets the surface head on.
TEST_F(QueryTest, EveryShapeIsHitOnItsSurface) {
    // Each stands at x = 10 on a ray along +x from the origin; the near surface is at x = 9.
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> build;
        float surface;
    };
    const Case cases[] = {
        {"box with centre and scale",
         [](SceneObject& o) {
             // The scale of 2 moves the centre by -0.5 to x = 9.5 and makes the half width 1,
             // hence a near face at 8.5 instead of the 9 of the other cases.
             o.transform().SetLocalScale({2, 1, 1});
             auto& box = o.AddComponent<BoxCollider>();
             box.center = {-0.25f, 0, 0};  // scaled too: the box spans 8.5 .. 10.5
             box.size = {1, 1, 1};
         },
         8.5f},
        {"sphere scaled by its largest axis",
         [](SceneObject& o) {
             // The scale of 2 on y must also widen the sphere along x: radius 0.5 becomes 1 and
             // the surface lies at 9. Using the x scale alone would give 9.5.
             o.transform().SetLocalScale({1, 2, 1});
             o.AddComponent<SphereCollider>().radius = 0.5f;
         },
         9},
        {"capsule along x",
         [](SceneObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.height = 2;
             capsule.radius = 0.25f;
             // Laid along x, half the height of 2 puts the tip at x = 9; upright, the side would
             // be met at 9.75.
             capsule.direction = 0;
         },
         9},
        {"triangle mesh",
         [](SceneObject& o) { o.AddComponent<MeshCollider>().SetMesh({{-1, -1, -1}, {-1, 1, -1}, {-1, 0, 1}}, {0, 1, 2}); },
         9},
        {"convex mesh on a body",
         [](SceneObject& o) {
             // The collider is added before its body, so the shape also has to work after passing
             // from static to kinematic.
             o.AddComponent<MeshCollider>().SetMesh({{-1, -1, -1}, {-1, 1, -1}, {-1, 0, 1}, {0, 0, 0}}, {0, 1, 2, 0, 1, 3});
             o.AddComponent<Rigidbody>().isKinematic = true;
         },
         9},
    };
    for (const Case& c : cases) {
        SceneObject& object = scene.CreateObject(c.what);
        object.transform().SetPosition({10, 0, 0});
        c.build(object);
        physics.SyncTransforms();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 20)) << c.what;
        EXPECT_EQ(&hit.object(), &object) << c.what;
        EXPECT_NEAR(hit.distance, c.surface, 0.006f) << c.what;
        EXPECT_NEAR(hit.normal.x, -1, 0.001f) << c.what;
        // Taken off the ray so that it cannot hide the next shape at the same place.
        object.SetActive(false);
    }
}

// The top is at y = 0.075 + 0.075 = 0.15 for each length, so the answer must not change as the
// slab grows from 60 to 400. The 2 mm tolerance catches precision lost on very long boxes.
TEST_F(QueryTest, AStreetLongSlabIsHitOnItsTopWhereverTheRayComesDown) {
    // A pavement 0.15 m thick; an eye 1.6 m above it looks down at something lying on it 2 m off.
    const Vector3 eye{18.4f, 1.62f, 3.3f};
    const Vector3 look{17.0f, 0.31f, 4.9f};
    for (float length : {60.0f, 120.0f, 170.0f, 400.0f}) {
        SceneObject& slab = Box("Slab", {-6, 0.075f, 6}, {length, 0.15f, 4});
        RaycastHit hit;
        // The ray comes down to the top near x = 16.8, z = 5.1 after about 2.8 units, inside even
        // the shortest slab and within the reach of 5.
        ASSERT_TRUE(Physics::Raycast(Ray(eye, glm::normalize(look - eye)), hit, 5)) << length;
        EXPECT_NEAR(hit.point.y, 0.15f, 0.002f) << length;
        slab.SetActive(false);
    }
}

TEST_F(QueryTest, MeshThatIsNoTriangleListIsRefusedAndHitsNothing) {
    LogCapture capture;
    SceneObject& object = scene.CreateObject("Broken");
    // Index 2 points past the two vertices. The mesh is refused with a logged error, and the
    // collider stays in the scene without a shape.
    object.AddComponent<MeshCollider>().SetMesh({{0, 0, 1}, {1, 0, 1}}, {0, 1, 2});
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "do not form triangles"));
    EXPECT_EQ(HitName(kForward, 5, LayerMask::kEverything), "Wall");
}

// Uses plain TEST rather than the fixture, since the fixture would bring a world with it. The
// queries must then report nothing found.
TEST(PhysicsWithoutWorld, QueriesFindNothing) {
    Engine engine;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(kForward, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
}

}  // namespace
}  // namespace physics_test

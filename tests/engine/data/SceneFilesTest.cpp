// Loading real scene, template and data asset files: every field kind, references in both
// passes, designer-bound calls, template placement and copies.
#include "tests/engine/data/DataTestTypes.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Loads scenes from asset folders through an AssetsWorld and inspects the live objects they
// produce. Most tests use the SceneFiles fixture: they load a scene, fetch the AllKinds component
// of "Holder" or "Placed" and compare its fields with what the files should give. Others invoke
// events, to see that calls bound in the files reach a Receiver with the right arguments. The
// expected numbers and names mirror the fixture files, so a change to one side needs a change to
// the other. The last test runs the shipped sample from the source tree instead.
constexpr float kEpsilon = 1e-4f;

// Compares each axis with an absolute tolerance of 1e-4, for poses, which may pick up rounding.
// EXPECT rather than ASSERT lets one run report all the axes that differ.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEpsilon);
    EXPECT_NEAR(actual.y, expected.y, kEpsilon);
    EXPECT_NEAR(actual.z, expected.z, kEpsilon);
}

class SceneFiles : public ::testing::Test {
protected:
    // Declared before the world, so it also catches what is logged while the world is being set
    // up, and it is destroyed after the world.
    LogCapture capture;
    AssetsWorld world;

    // Reads through both lookups without a check, so it may only be used with a scene that has a
    // "Holder" carrying an AllKinds.
    AllKinds& HolderKinds(Scene& scene) { return *scene.Find("Holder")->GetComponent<AllKinds>(); }
};

TEST_F(SceneFiles, LoadsByNameAndBuildIndexAtTheEndOfTheFrame) {
    world.engine.scenes().LoadScene("AllKinds");
    // LoadScene only asks for the change; the old scene stays active until the frame has run.
    EXPECT_EQ(world.engine.scenes().ActiveSceneName(), "Untitled");
    world.engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(world.engine.scenes().ActiveSceneName(), "AllKinds");
    EXPECT_EQ(world.engine.scenes().ActiveSceneBuildIndex(), 0);

    // The number is the position in the build list: AllKinds is 0 and Second is 1.
    world.engine.scenes().LoadScene(1);
    world.engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(world.engine.scenes().ActiveSceneName(), "Second");
    EXPECT_EQ(world.engine.scenes().ActiveSceneBuildIndex(), 1);
    EXPECT_NE(world.engine.scenes().ActiveScene().Find("Only"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(SceneFiles, ObjectKeysSetNameTagLayerActivityAndPose) {
    Scene& scene = world.Load("AllKinds");
    SceneObject* holder = scene.Find("Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->tag, "Player");
    EXPECT_EQ(holder->layer, 8);
    ExpectNear(holder->transform().localPosition(), {1, 2, 3});
    ExpectNear(holder->transform().localEulerAngles(), {0, 90, 0});
    ExpectNear(holder->transform().localScale(), {2, 2, 2});
    // The path lookup also finds inactive objects, as the check on activeSelf below shows.
    SceneObject* inner = scene.Find("Holder/Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(SceneFiles, EveryValueKindReads) {
    AllKinds& kinds = HolderKinds(world.Load("AllKinds"));
    EXPECT_TRUE(kinds.flag);
    EXPECT_EQ(kinds.count, 7);
    EXPECT_FLOAT_EQ(kinds.speed, 2.5f);
    EXPECT_EQ(kinds.title, "Hello");
    EXPECT_EQ(kinds.mood, Mood::Angry);
    EXPECT_EQ(kinds.size, Vector2(1, 2));
    EXPECT_EQ(kinds.offset, Vector3(1, 2, 3));
    // Compares the angle between the two rotations rather than their components, because a
    // quaternion and its negative stand for the same rotation.
    EXPECT_NEAR(Angle(kinds.tilt, EulerToQuaternion({26, 0, 0})), 0, 0.01f);
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into separate macro arguments.
    EXPECT_EQ(kinds.tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(kinds.numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(kinds.weights, (std::array<float, 3>{0.25f, 0.5f, 0.25f}));
    ASSERT_EQ(kinds.waypoints.size(), 2u);
    EXPECT_EQ(kinds.waypoints[0].label, "A");
    EXPECT_EQ(kinds.waypoints[0].offset, Vector3(0, 0, 1));
    EXPECT_EQ(kinds.waypoints[1].label, "B");
    EXPECT_TRUE(kinds.waypoints[1].anchor.IsUnset());
}

TEST_F(SceneFiles, ReferencesResolveForwardsAndToResources) {
    Scene& scene = world.Load("AllKinds");
    AllKinds& kinds = HolderKinds(scene);
    SceneObject* targets = scene.Find("Targets");
    EXPECT_EQ(kinds.other.get(), targets);
    // The field refers to a Transform, not to an object, so the reference has to yield the
    // Transform of the object it names. The receiver below works the same way with a Receiver.
    EXPECT_EQ(kinds.anchor.get(), &scene.Find("Targets/Anchor")->transform());
    EXPECT_EQ(kinds.receiver.get(), targets->GetComponent<Receiver>());
    EXPECT_EQ(kinds.waypoints[0].anchor.get(), kinds.anchor.get());

    // Templates and data assets are shared: the same objects wherever they are referred to.
    EXPECT_EQ(kinds.prefab.get(), Resources::LoadTemplate("Templates/Pickup"));
    EXPECT_TRUE(kinds.prefab->scene().IsTemplateStore());
    ASSERT_TRUE(kinds.asset);
    EXPECT_EQ(kinds.asset->level, 1);
    EXPECT_EQ(kinds.asset->resourcePath(), "Kinds/First");
    EXPECT_EQ(kinds.asset->prefab.get(), kinds.prefab.get());
    ASSERT_TRUE(kinds.asset->next);
    // First leads to Second and Second back to First. For the pointers to meet, a reference to an
    // asset already met has to give that same asset instead of loading another.
    EXPECT_EQ(kinds.asset->next->next.get(), kinds.asset.get());  // a cycle of assets
    ASSERT_EQ(kinds.assets.size(), 3u);
    EXPECT_EQ(kinds.assets[0].get(), kinds.asset.get());
    EXPECT_EQ(kinds.assets[1].get(), kinds.asset->next.get());
    // An entry without a target still takes its place in the list, which is why the size above is
    // 3 and not 2.
    EXPECT_TRUE(kinds.assets[2].IsUnset());
    ASSERT_TRUE(kinds.icon);
    EXPECT_EQ(kinds.icon->file.filename(), "Icon.png");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(SceneFiles, CreationNoticesComeAfterEveryReferenceResolved) {
    Scene& scene = world.Load("AllKinds");
    AllKinds& kinds = HolderKinds(scene);
    // The component noted at its own creation whether receiver was set. The Receiver sits on
    // another object, Targets, so this holds only if references resolve before the creation
    // notices go out.
    EXPECT_TRUE(kinds.receiverSetOnCreate);
    EXPECT_EQ(kinds.createCount, 1);
    // The template store's own components never run.
    world.engine.RunFrames(3);
    // Three frames have given the stored component the chance to start; a count of 0 shows that it
    // was left alone.
    EXPECT_EQ(kinds.prefab->GetComponent<AllKinds>()->createCount, 0);
}

TEST_F(SceneFiles, BoundCallsRunWithTheirArgumentsOrTheEventsOwn) {
    Scene& scene = world.Load("AllKinds");
    AllKinds& kinds = HolderKinds(scene);
    Receiver& receiver = *scene.Find("Targets")->GetComponent<Receiver>();

    kinds.onPing.Invoke();
    EXPECT_EQ(receiver.pings, 1);
    EXPECT_EQ(receiver.lastString, "hi");
    // The description joins the target object's name with the component and method, and bound
    // calls keep their order, so Ping is at index 0.
    EXPECT_EQ(kinds.onPing.BoundCalls()[0].description, "Targets -> Receiver.Ping");

    // The bound call hands on the value the event was invoked with, so 0.75 arrives at the
    // receiver. The 3 checked further down comes from the scene file instead, as that event is
    // invoked with no argument.
    kinds.onValue.Invoke(0.75f);
    EXPECT_FLOAT_EQ(receiver.lastFloat, 0.75f);
    EXPECT_FALSE(scene.Find("Targets/Anchor")->activeSelf());

    ASSERT_EQ(kinds.actions.size(), 2u);
    kinds.actions[0].Invoke();
    EXPECT_EQ(receiver.lastInt, 3);
    // An event without calls is a valid list entry and stays in its place, empty.
    EXPECT_TRUE(kinds.actions[1].BoundCalls().empty());
}

TEST_F(SceneFiles, PlacedTemplatesAreCopiesWithTheirInnerReferencesRetargeted) {
    Scene& scene = world.Load("AllKinds");
    SceneObject* placed = scene.Find("Placed");
    ASSERT_NE(placed, nullptr);
    ExpectNear(placed->transform().localPosition(), {5, 0, 0});
    // A component entry of a type the copy has sets fields on it rather than adding another.
    ASSERT_EQ(placed->GetComponents<AllKinds>().size(), 1u);
    AllKinds& kinds = *placed->GetComponent<AllKinds>();
    EXPECT_EQ(kinds.count, 9);
    // The template's reference to its own Glow has to lead to the Glow of this copy. The data
    // asset checked below lies outside the copied tree, so that reference stays shared.
    EXPECT_EQ(kinds.other.get(), scene.Find("Placed/Glow"));
    EXPECT_EQ(kinds.receiver.get(), placed->GetComponent<Receiver>());
    EXPECT_EQ(kinds.asset.get(), Resources::Load<KindsAsset>("Kinds/First"));
    EXPECT_EQ(kinds.createCount, 1);

    kinds.onPing.Invoke();
    EXPECT_EQ(placed->GetComponent<Receiver>()->lastObject, scene.Find("Placed/Glow"));
    // Invoking the copy's event must leave the template untouched; a call still aimed at the
    // template's Receiver would show up here.
    EXPECT_EQ(Resources::LoadTemplate("Templates/Pickup")->GetComponent<Receiver>()->lastObject, nullptr);
}

TEST_F(SceneFiles, InstantiatedTemplatesRunInTheActiveScene) {
    Scene& scene = world.Load("Second");
    SceneObject* original = Resources::LoadTemplate("Templates/Pickup");
    ASSERT_NE(original, nullptr);
    SceneObject& copy = Instantiate(*original);
    // Instantiate adds "(Clone)" to the name, unlike a placement in a scene file, which is found
    // as "Placed".
    EXPECT_EQ(copy.name, "Pickup(Clone)");
    EXPECT_EQ(&copy.scene(), &scene);
    AllKinds& kinds = *copy.GetComponent<AllKinds>();
    // No frame has run since Instantiate, so the creation notice was given within that call.
    EXPECT_EQ(kinds.createCount, 1);
    // Searches below the copy itself, so a Glow elsewhere cannot match. If the copy has no Glow,
    // the reference is compared with null instead of reading through a null Transform.
    EXPECT_EQ(kinds.other.get(), copy.transform().Find("Glow") ? &copy.transform().Find("Glow")->object() : nullptr);
    EXPECT_EQ(kinds.receiver.get(), copy.GetComponent<Receiver>());
}

TEST(ShippedSample, LoadsAndRunsWithRealComponentsAndItsButtonOpensTheCrate) {
    LogCapture capture;
    AssetsWorld world(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets");
    Scene& scene = world.Load("Sample");
    // Some frames run before the error count is read, so it covers the components at work and not
    // just the loading.
    world.engine.RunFrames(5);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    SceneObject* lid = scene.Find("Crate Open/Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_TRUE(lid->activeSelf());
    // Invokes the click event directly, so no pointer input or layout is involved in this test.
    scene.Find("Canvas/OpenCrate")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(lid->activeSelf());
    // The sample has two crates, each with a Lid. The button must switch off the one under "Crate
    // Open" and leave this one active.
    EXPECT_TRUE(scene.Find("Crate/Lid")->activeSelf());
}

}  // namespace
}  // namespace engine::test

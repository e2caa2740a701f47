/*
 * Checks that physics components come out of scene text, and out of a copied object, with the
 * values they were given. The fixture registers the types by name, the tests load JSON into a
 * scene between BeginConstruction and EndConstruction or copy an object with Instantiate, and then
 * they read the fields back off the live components. The loading tests also count logged errors
 * through a LogCapture, so a complaint from the loader fails a test even where the values look
 * right.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMaskField.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "sdk/fpc/FirstPersonController.h"
#include "sdk/fpc/FpcTypes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Carries a single LayerMask, so mask parsing can be tested with no other field in play. The scene
// texts below must spell its type exactly as SetUp registers it.
class MaskHolder final : public Component {
public:
    LayerMask mask;
};

class PhysicsTypesTest : public ::testing::Test {
protected:
    // Registration has to come before Load, because the scene text refers to types and fields by
    // these names.
    void SetUp() override {
        RegisterEngineTypes();
        RegisterPhysicsTypes();
        sdk::RegisterFpcTypes();
        Reflect<MaskHolder>("PhysicsTypesTest.MaskHolder").Field("mask", &MaskHolder::mask);
    }
    bool Load(const char* text) {
        scene.BeginConstruction();
        // The result is kept in a local so that EndConstruction runs even when loading fails;
        // returning straight from here would leave the scene under construction.
        const bool loaded = SceneLoader::LoadSceneText(text, "Physics.json", scene);
        scene.EndConstruction();
        return loaded;
    }
    // Declaration order matters: the scene reference is obtained from the engine, so the engine
    // must be built first, and at teardown the world is destroyed before the engine.
    Engine engine;
    PhysicsWorld physics;
    Scene& scene = engine.scenes().CreateEmptyScene("Physics");
    LogCapture capture;
};

TEST_F(PhysicsTypesTest, SceneDataSetsEveryPhysicsComponent) {
    // The "destination" reference names DumpPose, which stands later in the text than the
    // component using it, so references have to resolve regardless of object order.
    ASSERT_TRUE(Load(R"({ "objects": [
      { "name": "FirstPersonController", "components": [
          { "type": "CharacterController", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0], "stepOffset": 0.25,
            "slopeLimit": 50, "skinWidth": 0.03 },
          { "type": "FirstPersonController", "playerCamera": "FirstPersonController/Joint/PlayerCamera",
            "joint": "FirstPersonController/Joint", "destination": "DumpPose", "mouseSensitivity": 3, "walkSpeed": 4 } ],
        "children": [ { "name": "Joint", "children": [ { "name": "PlayerCamera" } ] } ] },
      { "name": "DumpPose" },
      { "name": "Bottle", "components": [
          { "type": "Rigidbody", "mass": 0.5, "drag": 0.1, "angularDrag": 0.2, "useGravity": false, "isKinematic": true },
          { "type": "CapsuleCollider", "center": [0, 0.1, 0], "radius": 0.05, "height": 0.3, "direction": 2 } ] },
      { "name": "DumpZone", "components": [ { "type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 4] },
                                             { "type": "SphereCollider", "radius": 2, "center": [1, 0, 0] },
                                             { "type": "MeshCollider", "convex": true },
                                             { "type": "PhysicsTypesTest.MaskHolder", "mask": ["Default", "Water"] } ] }
    ] })"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);

    const auto& controller = *scene.Find("FirstPersonController")->GetComponent<CharacterController>();
    EXPECT_EQ(controller.center, Vector3(0, 0.9f, 0));
    EXPECT_FLOAT_EQ(controller.stepOffset, 0.25f);
    EXPECT_FLOAT_EQ(controller.slopeLimit, 50);
    EXPECT_FLOAT_EQ(controller.skinWidth, 0.03f);
    const auto& fpc = *scene.Find("FirstPersonController")->GetComponent<sdk::FirstPersonController>();
    // Comparing addresses proves that the path led to this scene's own transform, not merely to
    // one with equal values.
    EXPECT_EQ(fpc.playerCamera.get(), &scene.Find("FirstPersonController/Joint/PlayerCamera")->transform());
    EXPECT_EQ(fpc.destination.get(), &scene.Find("DumpPose")->transform());
    EXPECT_FLOAT_EQ(fpc.mouseSensitivity, 3);
    EXPECT_FLOAT_EQ(fpc.walkSpeed, 4);

    SceneObject& bottle = *scene.Find("Bottle");
    const auto& body = *bottle.GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body.mass, 0.5f);
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(bottle.GetComponent<CapsuleCollider>()->direction, 2);
    EXPECT_EQ(bottle.GetComponent<CapsuleCollider>()->attachedRigidbody(), &body);

    SceneObject& zone = *scene.Find("DumpZone");
    EXPECT_TRUE(zone.GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(zone.GetComponent<BoxCollider>()->size, Vector3(4, 2, 4));
    EXPECT_FLOAT_EQ(zone.GetComponent<SphereCollider>()->radius, 2);
    EXPECT_TRUE(zone.GetComponent<MeshCollider>()->convex);
    // Default is bit 0 and Water is bit 4, so the two names combine to 1 + 16 = 17.
    EXPECT_EQ(zone.GetComponent<MaskHolder>()->mask.value, (1u << 0) | (1u << 4));
}

TEST_F(PhysicsTypesTest, ACopyKeepsFieldsAndSharesItsMesh) {
    SceneObject& original = scene.CreateObject("Cash");
    auto& mesh = original.AddComponent<MeshCollider>();
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    mesh.isTrigger = true;
    original.AddComponent<BoxCollider>().size = {2, 3, 4};
    SceneObject& copy = Instantiate(original);
    // The copy must refer to the same mesh as the original, while plain fields such as isTrigger
    // and size are carried over by value.
    EXPECT_EQ(copy.GetComponent<MeshCollider>()->sharedMesh(), mesh.sharedMesh());
    EXPECT_TRUE(copy.GetComponent<MeshCollider>()->isTrigger);
    EXPECT_EQ(copy.GetComponent<BoxCollider>()->size, Vector3(2, 3, 4));
}

TEST_F(PhysicsTypesTest, LayerMaskFieldsTakeNamesOrANumber) {
    struct Case {
        const char* value;
        std::uint32_t mask;
        bool error;
    };
    // A list of names sets one bit per name, so UI gives 1 << 5 = 32. A bare number is the mask
    // itself, so 6 means layers 1 and 2, not layer 6. An unknown name, or a known name outside a
    // list, logs one error and leaves the mask at 0.
    for (auto [value, mask, error] : {Case{R"(["UI"])", 1u << 5, false}, Case{"6", 6, false},
                                      Case{R"(["Nowhere"])", 0, true}, Case{R"("Water")", 0, true}}) {
        // Errors are counted per case, so those of the previous case must be dropped first.
        capture.Clear();
        const std::string text = std::string(R"({ "objects": [ { "name": "Holder", "components": [
            { "type": "PhysicsTypesTest.MaskHolder", "mask": )") + value + " } ] } ] }";
        // A new scene for each case keeps Find from meeting the previous case's Holder.
        engine.scenes().CreateEmptyScene("Masks");
        Scene& masks = engine.scenes().ActiveScene();
        masks.BeginConstruction();
        SceneLoader::LoadSceneText(text, "Masks.json", masks);
        masks.EndConstruction();
        EXPECT_EQ(masks.Find("Holder")->GetComponent<MaskHolder>()->mask.value, mask) << value;
        EXPECT_EQ(capture.Count(LogLevel::Error), error ? 1 : 0) << value;
    }
}

}  // namespace

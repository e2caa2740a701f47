/*
 * Builds small scenes in code, gathers them into a RenderFrame and checks the lists and values in
 * it, without drawing anything. The fixture holds the engine and one empty scene; tests add
 * objects to that scene, set fields on the returned components and call Gather for a fresh
 * snapshot. A change made to a component afterwards is seen by gathering again. Item indexes
 * matter: opaque parts are expected before see-through ones, and the tests without a camera expect
 * items in the order their objects were created.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RenderFrameTest : public ::testing::Test {
protected:
    // Returns the renderer, through which a test reaches the object and its transform. The
    // position is local, so it is a world position only when no parent is given.
    MeshRenderer& Part(const char* name, const Vector3& position, Transform* parent = nullptr) {
        SceneObject& object = scene.CreateObject(name, parent);
        object.transform().SetLocalPosition(position);
        return object.AddComponent<MeshRenderer>();
    }
    RenderFrame Gather() {
        RenderFrame frame;
        GatherRenderFrame(frame);
        return frame;
    }

    // Must stay above scene: members are initialised in declaration order, and the scene reference
    // is taken from this engine.
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
};

}  // namespace

TEST_F(RenderFrameTest, DrawsOnlyEnabledRenderersOfActiveObjects) {
    Part("Shown", {0, 0, 0});
    Part("Off", {0, 0, 0}).SetEnabled(false);
    MeshRenderer& hidden = Part("Hidden", {0, 0, 0});
    hidden.object().SetActive(false);
    MeshRenderer& doomed = Part("Doomed", {0, 0, 0});
    Destroy(doomed.object());
    EXPECT_EQ(Gather().items.size(), 2u);  // destruction waits for the end of the frame
    // Running one frame carries out the pending destruction. Of the four parts only Shown is left
    // to draw, since Off and Hidden were not counted before either.
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(Gather().items.size(), 1u);
    hidden.object().SetActive(true);
    EXPECT_EQ(Gather().items.size(), 2u);
}

TEST_F(RenderFrameTest, PlacesAndSizesEachPartInTheWorld) {
    MeshRenderer& body = Part("Body", {1, 2, 3});
    body.transform().SetLocalScale({2, 2, 2});
    MeshRenderer& lid = Part("Lid", {0, 0.5f, 0}, &body.transform());
    // The size stretches the lid's own mesh, while the body's scale of 2 reaches it through the
    // parent transform. Both have to end up in meshToWorld.
    lid.size = {1, 0.1f, 1};
    const RenderFrame frame = Gather();
    ASSERT_EQ(frame.items.size(), 2u);
    const glm::mat4& lidToWorld = frame.items[1].meshToWorld;
    // The lid's top face (y = 0.5 of the unit box) is its local height plus half its size, scaled by the body.
    const Vector3 top = Vector3(lidToWorld * Vector4(0, 0.5f, 0, 1));
    // The body's height of 2, plus the scale of 2 times the lid's height 0.5 and half its
    // thickness 0.05, gives 3.1.
    EXPECT_NEAR(top.y, 2 + 2 * (0.5f + 0.05f), 1e-4f);
    EXPECT_NEAR(top.x, 1, 1e-4f);
}

TEST_F(RenderFrameTest, TintsTheSharedMaterialPerRendererAndDrawsSeeThroughPartsLast) {
    auto glass = Material::Create();
    glass->color = {0.5f, 1, 1, 0.5f};
    // Gives the frame a viewpoint, from which the pane at z = 9 is farther than the one at z = 2.
    scene.CreateObject("Camera").AddComponent<Camera>();
    MeshRenderer& near = Part("Near", {0, 0, 2});
    near.material = glass.get();
    MeshRenderer& far = Part("Far", {0, 0, 9});
    far.material = glass.get();
    // The tint multiplies the material's colour channel by channel: (0.5 * 1, 1 * 0, 1 * 1, 0.5 *
    // 1) = (0.5, 0, 1, 0.5).
    far.color = {1, 0, 1, 1};
    Part("Plain", {0, 0, 5});

    const RenderFrame frame = Gather();
    ASSERT_EQ(frame.items.size(), 3u);
    // Only Plain is opaque, so it takes index 0 and the see-through items start at index
    // opaqueCount.
    EXPECT_EQ(frame.opaqueCount, 1);
    // Compares addresses: a renderer given no material draws with the one shared default.
    EXPECT_EQ(frame.items[0].material, &DefaultMaterial());
    // Back to front: the far pane first, in the renderer's tint over the material's colour.
    EXPECT_EQ(frame.items[1].color, (Color{0.5f, 0, 1, 0.5f}));
    EXPECT_EQ(frame.items[2].color, glass->color);
}

// Front to back by the far side of each part: the ground's centre is nearer than the crate's,
// yet the crate standing on it is drawn first, so the ground under it is never shaded.
TEST_F(RenderFrameTest, OpaquePartsGoFrontToBackWithLargeFlatPartsAfterWhatStandsOnThem) {
    scene.CreateObject("Camera").AddComponent<Camera>().transform().SetLocalPosition({0, 1.6f, 0});
    MeshRenderer& ground = Part("Ground", {0, -0.5f, 2});
    // Half the diagonal of a 100 x 1 x 100 box is about 70.7, so the far side of the ground lies
    // well beyond both crates although its centre is only about 2.9 from the camera.
    ground.size = {100, 1, 100};
    Part("Far crate", {0, 0.5f, 12});
    Part("Crate", {0, 0.5f, 6});
    const RenderFrame frame = Gather();
    ASSERT_EQ(frame.items.size(), 3u);
    EXPECT_LT(frame.items[2].cameraDistance, frame.items[0].cameraDistance);  // the ground, last
    EXPECT_LT(frame.items[0].cameraDistance, frame.items[1].cameraDistance);
    EXPECT_GT(frame.items[2].boundsRadius, 50);
}

TEST_F(RenderFrameTest, AMaterialsEmissionGoesWithItsParts) {
    auto lamp = Material::Create();
    lamp->emissionColor = {1, 0.5f, 0.25f, 1};
    // The strength multiplies the colour's red, green and blue: (1, 0.5, 0.25) * 2 = (2, 1, 0.5).
    // Post, with the default material, gives off nothing.
    lamp->emissionStrength = 2;
    Part("Lamp", {0, 0, 0}).material = lamp.get();
    Part("Post", {0, 0, 0});
    const RenderFrame frame = Gather();
    ASSERT_EQ(frame.items.size(), 2u);
    EXPECT_EQ(frame.items[0].emission, Vector3(2, 1, 0.5f));
    EXPECT_EQ(frame.items[1].emission, Vector3(0));
    EXPECT_EQ(lamp->Clone()->Emission(), lamp->Emission());
}

TEST_F(RenderFrameTest, OwnMaterialLeavesTheSharedOneAlone) {
    auto shared = Material::Create();
    shared->SetFloat("_BlurSize", 2);
    MeshRenderer& a = Part("A", {0, 0, 0});
    MeshRenderer& b = Part("B", {0, 0, 0});
    a.material = shared.get();
    b.material = shared.get();
    a.OwnMaterial().color = {1, 0, 0, 1};
    // The second call has to reach the same copy as the first. a.material points to that copy,
    // which is why 5 is read through it below while the shared material still says 2.
    a.OwnMaterial().SetFloat("_BlurSize", 5);
    EXPECT_EQ(shared->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(shared->GetFloat("_BlurSize"), 2);
    EXPECT_EQ(a.material->GetFloat("_BlurSize"), 5);
    EXPECT_EQ(b.material.get(), shared.get());
    EXPECT_FALSE(shared->HasProperty("_Other"));
    // A property that was never set gives the caller's fallback, here -1.
    EXPECT_EQ(shared->GetFloat("_Other", -1), -1);
}

TEST_F(RenderFrameTest, AnOutlineTakesEveryEnabledPartBelowIt) {
    MeshRenderer& crate = Part("Crate", {0, 0, 0});
    Part("Lid", {0, 1, 0}, &crate.transform());
    Part("Handle", {0, 1, 0}, &crate.transform()).SetEnabled(false);
    Outline& outline = crate.object().AddComponent<Outline>();
    outline.outlineColor = {1, 1, 0, 1};
    Part("Other", {3, 0, 0}).object().AddComponent<Outline>();

    RenderFrame frame = Gather();
    // Crate and Lid come from the first outline and Other from the second, which makes 3. Handle
    // is below the crate too, but its renderer is disabled.
    ASSERT_EQ(frame.outlines.size(), 3u);
    // Parts under one outline share an index, which keeps them apart from the parts of another
    // outline.
    EXPECT_EQ(frame.outlines[0].outlineIndex, frame.outlines[1].outlineIndex);
    EXPECT_NE(frame.outlines[1].outlineIndex, frame.outlines[2].outlineIndex);
    EXPECT_EQ(frame.outlines[0].color, outline.outlineColor);

    outline.SetEnabled(false);
    // Disabling the component drops both of its entries, so only Other's remains.
    EXPECT_EQ(Gather().outlines.size(), 1u);
}

TEST_F(RenderFrameTest, TakesTheSunAndTheSceneSettings) {
    RenderFrame frame = Gather();
    EXPECT_FALSE(frame.hasCamera);
    EXPECT_FALSE(frame.hasLight);
    EXPECT_FALSE(frame.fog);

    SceneObject& sun = scene.CreateObject("Sun");
    // A pitch of 90 degrees points the light straight down, hence a direction with y = -1.
    sun.transform().SetEulerAngles({90, 0, 0});
    Light& light = sun.AddComponent<Light>();
    light.color = {1, 0.5f, 0, 1};
    light.intensity = 2;
    RenderSettings& settings = scene.CreateObject("Environment").AddComponent<RenderSettings>();
    settings.fog = true;
    settings.fogStartDistance = 10;
    settings.fogEndDistance = 5;  // the wrong way round: still a usable range

    frame = Gather();
    EXPECT_TRUE(frame.hasLight);
    EXPECT_NEAR(frame.lightDirection.y, -1, 1e-5f);
    // Colour times intensity: (1, 0.5, 0) * 2 = (2, 1, 0).
    EXPECT_EQ(frame.lightColor, Vector3(2, 1, 0));
    EXPECT_TRUE(frame.fog);
    EXPECT_GT(frame.fogEnd, frame.fogStart);
    EXPECT_FALSE(frame.sky);

    settings.sky = true;
    settings.skyTopColor = {0, 0, 1, 1};
    settings.cloudCover = 3;
    frame = Gather();
    EXPECT_TRUE(frame.sky);
    EXPECT_EQ(frame.skyTop, settings.skyTopColor);
    // A cover of 3 is brought down to 1 in the frame.
    EXPECT_EQ(frame.cloudCover, 1);
}

TEST_F(RenderFrameTest, TakesTheParticlesOfEnabledBursts) {
    ParticleSystem& sparks = scene.CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks.burstCount = 12;
    sparks.startSize = 0.3f;
    ParticleSystem& idle = scene.CreateObject("Idle").AddComponent<ParticleSystem>();
    // A frame has to run before the burst's particles are read.
    engine.Frame(Engine::kHeadlessFrameTime);
    // Disabled only after that frame, so whatever Idle holds must be left out by the gather
    // itself; the 12 particles expected are those of Sparks.
    idle.SetEnabled(false);
    ASSERT_EQ(sparks.particles().size(), 12u);

    const RenderFrame frame = Gather();
    ASSERT_EQ(frame.particles.size(), 12u);
    EXPECT_EQ(frame.particles[0].position, sparks.particles()[0].position);
    EXPECT_EQ(frame.particles[0].size, 0.3f);
}

// Models placed by scene files: drawn under their object with their node trees, animated by the
// Animator's state, and a missing or broken file is one error line and a magenta box.
#include "engine/anim/Animator.h"
#include "engine/app/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Validator.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderFrame.h"
#include "tests/engine/data/TempDir.h"
#include "tests/engine/render/ModelFixtures.h"
#include "tests/engine/render/PngBytes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>

using namespace engine;

namespace {

// The folders are made first because a stream cannot create them. Binary mode keeps line ending
// bytes as they are, and the temporary stream closes at the end of its statement, so the file is
// complete when the next step reads it.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The reference is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
// The tests rely on the other values: the path Props/Lamp in error lines, the position z = 5, the
// tint of one half and the shadows turned off.
std::string SceneWithModel(const std::string& model) {
    return R"({ "objects": [ { "name": "Props", "children": [
      { "name": "Lamp", "position": [0, 0, 5], "components": [
        { "type": "ModelRenderer", "model": ")" + model + R"(", "color": [0.5, 0.5, 0.5, 1], "castShadows": false } ] } ] } ] })";
}

// GoogleTest builds a new fixture object for each test, so each starts with its own folder and
// engine.
class ModelRendererTest : public ::testing::Test {
protected:
    // Scene text names components by type, so the types have to be registered before a scene is
    // loaded.
    ModelRendererTest() { RegisterEngineTypes(); }

    // Loads the scene text as Street.json; true when it parsed.
    bool LoadStreet(const std::string& text) {
        // The text goes through a real file, because error lines are expected to begin with the
        // scene's path.
        WriteFile(assets / "scenes/Street.json", text);
        Scene& scene = engine.scenes().CreateEmptyScene("Street");
        scene.BeginConstruction();
        // The result is kept instead of returned at once, so that EndConstruction also runs after
        // a scene that did not load.
        const bool loaded = SceneLoader::LoadSceneFile(assets / "scenes/Street.json", scene);
        scene.EndConstruction();
        return loaded;
    }
    RenderFrame Gather() {
        RenderFrame frame;
        GatherRenderFrame(frame);
        return frame;
    }

    // Declared before the engine, so it is destroyed after it, and the folder outlives the engine
    // that worked with it.
    test::TempDir assets;
    Engine engine;
};

}  // namespace

TEST_F(ModelRendererTest, DrawsEveryPrimitiveUnderItsObjectWithTheNodeTree) {
    // Its buffer is a file beside it, as exporters write a .gltf.
    const test::GltfFixture lamp = test::TwoPartModel();
    // The buffer's address in the JSON is percent-encoded, while the file on disk has a plain
    // space: "Lamp%20Parts" has to be decoded to "Lamp Parts" and then looked up beside the model.
    WriteFile(assets / "resources/Models/Town/Lamp.gltf", lamp.Text("Lamp%20Parts/Lamp.bin"));
    WriteFile(assets / "resources/Models/Town/Lamp Parts/Lamp.bin", lamp.Bin());
    Resources resources(assets.Path());
    LogCapture capture;
    // The reference leaves out both the resources folder and the extension; "@Models/Town/Lamp"
    // has to find resources/Models/Town/Lamp.gltf.
    ASSERT_TRUE(LoadStreet(SceneWithModel("@Models/Town/Lamp")));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0) << (capture.Lines().empty() ? "" : capture.Lines().front().text);

    const RenderFrame frame = Gather();
    // The box that stands in for a broken model would appear among these items, so an empty list
    // means the real model is drawn.
    EXPECT_TRUE(frame.items.empty());
    ASSERT_EQ(frame.models.size(), 2u);
    // The order of the two draws is not relied on. The red one is recognised by its red part,
    // which is 0 in the other.
    const ModelDraw* red = &frame.models[0];
    if (red->color.r == 0) red = &frame.models[1];
    EXPECT_EQ(red->color, (Color{0.5f, 0, 0, 1}));  // the material's base colour times the tint
    // The tint of one half applies to the base colour only; the blue glow keeps its full 1.
    EXPECT_EQ(red->emissive, Vector3(0, 0, 1));
    EXPECT_FALSE(red->castShadows);
    // This model has no skin, so its draws carry no joint matrices.
    EXPECT_EQ(red->joints, nullptr);
    // The part's (1, 0, 0) corner is (-1, 2, -1) in the model, and the object stands at z = 5.
    const Vector3 corner = Vector3(red->meshToWorld * Vector4(-1, 0, 0, 1));
    // The corner's z is -1 in the model plus the object's 5, which gives 4; x and y pass through
    // unchanged, as the object is moved along z alone.
    EXPECT_NEAR(corner.x, -1, 1e-4f);
    EXPECT_NEAR(corner.y, 2, 1e-4f);
    EXPECT_NEAR(corner.z, 4, 1e-4f);
    // In the world the triangle spans y from 2 to 3 and z from 4 to 5 at x = -1, so the middle of
    // its bounds is (-1, 2.5, 4.5).
    EXPECT_NEAR(glm::length(red->boundsCentre - Vector3(-1, 2.5f, 4.5f)), 0, 1e-4f);
}

// Damaged and hostile files among them: each is refused before a byte past its buffers is read.
TEST_F(ModelRendererTest, AMissingBrokenOrHostileModelIsOneErrorLineAndAMagentaBox) {
    using test::GltfFixture;
    // Each damage is one field changed in a valid model.
    auto damaged = [](GltfFixture gltf, const std::function<void(nlohmann::json&)>& damage) {
        // The fixture came in by value, so the damage stays in this copy and the shared valid
        // model can serve the next case.
        damage(gltf.doc);
        return gltf;
    };
    const std::string png = test::PngBytes(RgbaImage{1, 1, {255, 255, 255, 255}});
    const GltfFixture model = test::TwoPartModel();
    GltfFixture badIndex = test::TwoPartModel();
    // Three vertices allow the indices 0 to 2, so 9 is out of range.
    badIndex.doc["meshes"][0]["primitives"][0]["indices"] = badIndex.UShorts({0, 1, 9}, "SCALAR");
    GltfFixture badJoint = test::SkinnedModel();
    // The third vertex names joint 3, while the skin has only joints 0 and 1.
    badJoint.doc["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] =
        badJoint.UShorts({0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0}, "VEC4");
    // The file lies in resources, one level above the Models folder, so "../Secret.bin" and the
    // absolute path both lead to it.
    const std::string outside = (assets / "resources/Secret.bin").string();
    // This is 2^64 - 8. Adding the 36 bytes of three positions wraps round to 28, which a plain
    // comparison of the sum with the buffer's size would accept.
    static constexpr std::uint64_t kWraps = ~std::uint64_t(0) - 7;  // an offset that wraps a sum round to small
    struct Case {
        const char* what;
        const char* file;  // below resources/Models; none: missing
        std::string bytes;
        const char* reason;  // a fragment of the error line
    };
    const Case cases[] = {
        {"missing", nullptr, "", "no file"},
        {"truncated", "Broken.glb", model.Glb().substr(0, 40), "not a usable glTF file"},
        {"bad JSON", "Broken.gltf", "{ \"asset\": ", "not a usable glTF file"},
        {"bad accessor indices", "Broken.gltf", badIndex.Text(), "index 9 points past its 3 vertices"},
        {"joint out of range", "Broken.glb", badJoint.Glb(), "uses joint 3"},
        {"image view past its buffer", "Broken.glb", damaged(test::BackTexturedBox(png), [](nlohmann::json& doc) {
             // The view is found through the image that uses it, so the case does not depend on
             // the order of the fixture's views. It then claims 1 MiB for a tiny picture.
             doc["bufferViews"][doc["images"][0]["bufferView"].get<int>()]["byteLength"] = 1 << 20;
         }).Glb(), "reaches past the end of its buffer"},
        {"view whose offset wraps", "Broken.glb", damaged(model, [](nlohmann::json& doc) {
             doc["bufferViews"][0]["byteOffset"] = kWraps;
         }).Glb(), "buffer view 0 reaches past the end of its buffer"},
        {"accessor whose offset wraps", "Broken.glb", damaged(model, [](nlohmann::json& doc) {
             doc["accessors"][0]["byteOffset"] = kWraps;
         }).Glb(), "accessor 0 reaches past the end of its buffer view"},
        {"huge count", "Broken.glb", damaged(model, [](nlohmann::json& doc) {
             // At 12 bytes an element, 2^62 elements multiply to exactly 0 in 64 bits, so the
             // count has to be limited before any size is computed from it.
             doc["accessors"][0]["count"] = std::uint64_t(1) << 62;
         }).Glb(), "at most"},
        {"huge count of zeros", "Broken.glb", damaged(model, [](nlohmann::json& doc) {
             // Without a buffer view there is no buffer length to hold the count against, yet four
             // billion positions of zeros would still need 48 GB. Only a limit on the count itself
             // can refuse this.
             doc["accessors"][0].erase("bufferView");
             doc["accessors"][0]["count"] = 4000000000u;
         }).Glb(), "at most"},
        {"stride shorter than an element", "Broken.glb", damaged(model, [](nlohmann::json& doc) {
             // A position takes 12 bytes, so steps of 4 would make neighbouring elements overlap.
             doc["bufferViews"][0]["byteStride"] = 4;
         }).Glb(), "byte stride of 4"},
        {"missing buffer", "Broken.glb", damaged(model, [](nlohmann::json& doc) {
             doc["bufferViews"][1]["buffer"] = 3;
         }).Glb(), "names buffer 3, which does not exist"},
        {"buffer up out of the folder", "Broken.gltf", model.Text("../Secret.bin"), "'../Secret.bin', which is not in the model's folder"},
        {"buffer at an absolute path", "Broken.gltf", model.Text(outside), "which is not in the model's folder"},
        {"buffer by another scheme", "Broken.gltf", model.Text("file://" + outside), "which is not in the model's folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases write both Broken.glb and Broken.gltf. One left from an earlier round could be
        // found in place of this round's file, and the first case needs none at all.
        std::filesystem::remove_all(assets / "resources");
        // Written again in each round because the folder was just cleared. It holds exactly the
        // bytes the model needs, so the last three cases can be refused only for where the buffer
        // lies.
        WriteFile(outside, model.Bin());
        if (c.file) WriteFile(assets / "resources/Models" / c.file, c.bytes);
        // Made anew after the files are in place, so no model from an earlier round is carried
        // over.
        Resources resources(assets.Path());
        LogCapture capture;
        // The scene itself must still load; a bad model costs an error line and not the scene.
        ASSERT_TRUE(LoadStreet(SceneWithModel("@Models/Broken")));
        ASSERT_EQ(capture.Count(LogLevel::Error), 1);
        const std::string line = capture.Lines().front().text;
        // The line has to name the scene file, the object's path, the field, the model's path and
        // the reason. The model's path is checked without its extension, which suits the case with
        // no file as well.
        for (const std::string& part : {(assets / "scenes/Street.json").string() + ": Props/Lamp: ModelRenderer.model: ",
                                        (assets / "resources/Models/Broken").string(), std::string(c.reason)})
            EXPECT_NE(line.find(part), std::string::npos) << line;

        const RenderFrame frame = Gather();
        EXPECT_TRUE(frame.models.empty());
        ASSERT_EQ(frame.items.size(), 1u);
        EXPECT_EQ(frame.items[0].mesh, MeshKind::Box);
        EXPECT_EQ(frame.items[0].color, (Color{1, 0, 1, 1}));
        // Column 3 is the translation, so the box stands where the lamp was placed.
        EXPECT_EQ(Vector3(frame.items[0].meshToWorld[3]), Vector3(0, 0, 5));
        // Empties the engine and runs a frame before the next round, so that its single box is not
        // counted together with this one. It happens while this round's resources still exist.
        engine.scenes().UnloadAll();
        engine.Frame(Engine::kHeadlessFrameTime);
    }
}

TEST_F(ModelRendererTest, ValidateReportsABrokenModelByFileObjectAndFieldAndOneNothingUses) {
    // Starts with the four letters that open a binary glTF file, but what follows is no valid
    // header.
    WriteFile(assets / "resources/Models/Broken.glb", "glTF but not really");
    // Valid JSON, but a list where glTF needs an object. No scene refers to this model.
    WriteFile(assets / "resources/Models/Spare.gltf", "[]");
    WriteFile(assets / "resources/Models/Good.glb", test::TwoPartModel().Glb());
    WriteFile(assets / "scenes/Street.json", SceneWithModel("@Models/Broken"));
    WriteFile(assets / "scenes/Park.json", SceneWithModel("@Models/Good"));
    WriteFile(assets / "config/settings.json", R"({ "scenes": ["Street", "Park"] })");
    LogCapture capture;
    const Validator::Summary summary = Validator::Run(assets.Path());
    // One error for Broken, reported through the scene that uses it, and one for Spare, reported
    // by its own path. Broken is not counted a second time as a file, and Good adds nothing.
    EXPECT_EQ(summary.errors, 2);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, (assets / "scenes/Street.json").string() +
                                                              ": Props/Lamp: ModelRenderer.model: '@Models/Broken' does not resolve: " +
                                                              (assets / "resources/Models/Broken.glb").string() + ": "));
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, (assets / "resources/Models/Spare.gltf").string() + ": it is not"));
}

TEST_F(ModelRendererTest, TheAnimatorsStatePicksTheClipWhichStartsOverOnEachChange) {
    std::string whyNot;
    // The components below get a raw pointer to this model, and the Animator one to the
    // controller, so both must stay alive while frames run.
    std::shared_ptr<Model> walker = ModelLoader::FromMemory(test::SkinnedModel().Glb(), "Walker.glb", {}, whyNot);
    ASSERT_TRUE(walker) << whyNot;
    AnimatorController controller;
    controller.parameters = {{"Walk", AnimatorParameterType::Bool}};
    // The states carry the names of the model's clips, which is how a state leads to a clip.
    // "Walk" is also the name of the parameter, which is a separate thing.
    controller.states = {{"Idle"}, {"Walk"}};
    controller.transitions = {{"Idle", "Walk", {{"Walk", AnimatorConditionMode::If}}},
                              {"Walk", "Idle", {{"Walk", AnimatorConditionMode::IfNot}}}};

    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    SceneObject& person = scene.CreateObject("Person");
    Animator& animator = person.AddComponent<Animator>();
    animator.runtimeAnimatorController = &controller;
    // The renderer sits on a child of the object with the Animator, so it has to find the Animator
    // further up the tree.
    ModelRenderer& body = scene.CreateObject("Body", &person.transform()).AddComponent<ModelRenderer>();
    body.model = walker.get();
    ModelRenderer& loner = scene.CreateObject("Loner").AddComponent<ModelRenderer>();
    loner.model = walker.get();
    // One frame has to run before the clips are read, as it is the frame that picks them.
    engine.Frame(Engine::kHeadlessFrameTime);

    const int idle = walker->FindClip("Idle"), walk = walker->FindClip("Walk");
    EXPECT_EQ(body.CurrentClip(), idle);
    EXPECT_EQ(loner.CurrentClip(), idle);  // no Animator: the clip named "Idle"

    // The parameter alone changes nothing yet; the next frame takes the transition, and the
    // renderer must follow within that same frame.
    animator.SetBool("Walk", true);
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(body.CurrentClip(), walk);
    // Thirty frames carry the clip from its start to 0.5 s. Time carried over from "Idle" would
    // leave the knee bent further than the tolerance below allows.
    for (int i = 0; i < 30; ++i) engine.Frame(Engine::kHeadlessFrameTime);
    // Half a second into "Walk": the knee is bent 45 degrees.
    const Vector3 top = walker->meshes[0].primitives[0].vertices[2].position;
    const Vector3 bent = Vector3(body.Pose().SkinMatrices(0)[1] * Vector4(top, 1));
    EXPECT_NEAR(bent.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(bent.y, 1 + std::sqrt(0.5f), 1e-3f);

    const RenderFrame frame = Gather();
    // One draw for each renderer. The loner still plays "Idle", so the joint checks cover a model
    // with an Animator and one without.
    ASSERT_EQ(frame.models.size(), 2u);
    for (const ModelDraw& draw : frame.models) {
        EXPECT_NE(draw.joints, nullptr);
        EXPECT_EQ(draw.jointCount, 2);
    }
}

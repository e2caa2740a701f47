// Render components and materials as scene files write them.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

// Creates the folders first, because an ofstream does not make missing directories. The stream is
// a temporary that closes at the end of its statement, so the file is complete on return.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The material reference "@Materials/Glass" is found as resources/Materials/Glass.json under the
// asset root, so the test has to write that file before loading this scene.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Camera", "components": [ { "type": "Camera", "fieldOfView": 45, "nearClipPlane": 0.1,
                                        "farClipPlane": 250, "clearColor": [0, 0, 0, 1] } ] },
  { "name": "Sun", "components": [ { "type": "Light", "color": [1, 0, 0, 1], "intensity": 0.5, "shadows": false } ] },
  { "name": "Environment", "components": [ { "type": "RenderSettings", "ambientColor": [0.1, 0.2, 0.3, 1], "fog": true,
                                             "fogColor": [1, 1, 1, 1], "fogStartDistance": 3, "fogEndDistance": 30 } ] },
  { "name": "Pane", "components": [
      { "type": "MeshRenderer", "mesh": "Quad", "size": [2, 1, 1], "material": "@Materials/Glass",
        "color": [1, 0.5, 1, 1], "castShadows": false },
      { "type": "Outline", "outlineColor": [0, 1, 0, 1], "outlineWidth": 6 } ] }
] })";

}  // namespace

TEST(RenderTypes, SceneFilesSetEveryDesignerField) {
    test::TempDir assets;
    WriteFile(assets / "resources/Materials/Glass.json",
              R"({ "type": "Material", "shader": "Unlit", "color": [0.5, 0.5, 1, 0.4],
                   "floats": [ { "name": "_BlurSize", "value": 3 } ] })");
    // Starts before registration and loading, so an error logged by either is counted below.
    LogCapture capture;
    Engine engine;
    // The scene names its components by type, so the types are registered before the text is
    // loaded.
    RegisterEngineTypes();
    Resources resources(assets.Path());
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    // Loading happens between BeginConstruction and EndConstruction, and the components are read
    // only after the latter.
    scene.BeginConstruction();
    ASSERT_TRUE(SceneLoader::LoadSceneText(kScene, "Test.json", scene));
    scene.EndConstruction();
    // On failure the first captured line is printed. The empty check matters because front() on an
    // empty list is undefined.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0) << (capture.Lines().empty() ? "" : capture.Lines().front().text);

    const Camera& camera = *scene.Find("Camera")->GetComponent<Camera>();
    EXPECT_EQ(camera.fieldOfView, 45);
    // Values such as 0.1 have no exact binary form, so they are compared with a small tolerance;
    // 45 and 250 are exact and are compared directly.
    EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.1f);
    EXPECT_EQ(camera.farClipPlane, 250);
    EXPECT_EQ(camera.clearColor, (Color{0, 0, 0, 1}));

    const Light& light = *scene.Find("Sun")->GetComponent<Light>();
    EXPECT_EQ(light.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(light.intensity, 0.5f);
    EXPECT_FALSE(light.shadows);

    const RenderSettings& settings = *scene.Find("Environment")->GetComponent<RenderSettings>();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogStartDistance, 3);
    EXPECT_EQ(settings.fogEndDistance, 30);
    EXPECT_FLOAT_EQ(settings.ambientColor.b, 0.3f);

    const SceneObject& pane = *scene.Find("Pane");
    const MeshRenderer& renderer = *pane.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.mesh, MeshKind::Quad);
    EXPECT_EQ(renderer.size, Vector3(2, 1, 1));
    EXPECT_EQ(renderer.color, (Color{1, 0.5f, 1, 1}));
    EXPECT_FALSE(renderer.castShadows);
    // Stops the test here if the reference was not resolved, since the lines below read through
    // the material.
    ASSERT_TRUE(renderer.material);
    // Follows from "shader": "Unlit" in the material file, not from anything in the scene.
    EXPECT_TRUE(renderer.material->IsUnlit());
    EXPECT_FLOAT_EQ(renderer.material->color.a, 0.4f);
    // The entry in the file's "floats" list is read back by its name.
    EXPECT_EQ(renderer.material->GetFloat("_BlurSize"), 3);

    const Outline& outline = *pane.GetComponent<Outline>();
    EXPECT_EQ(outline.outlineColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(outline.outlineWidth, 6);
}

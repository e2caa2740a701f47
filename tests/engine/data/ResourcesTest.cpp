// Templates, data assets and file resources by resource path: loaded once, shared, and never a
// crash when a file is missing, broken or of the wrong kind.
#include "tests/engine/data/DataTestTypes.h"
#include "tests/engine/data/TempDir.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/DataDir.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Loads templates, data assets and sprites through the static functions of Resources, which work
// on the currently installed instance; the tests set one up through an AssetsWorld or by hand
// before loading. A successful load is checked by pointer identity: asking again for the same path
// has to return the same object. A failed load returns null and logs an error that gives the
// reason.
TEST(Resources, TemplatesAndAssetsLoadOnceAndAreShared) {
    LogCapture capture;
    AssetsWorld world;
    SceneObject* root = Resources::LoadTemplate("Templates/Pickup");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "Pickup");  // the file's name
    // The loaded root belongs to a scene that serves as the template store, not to a scene being
    // played.
    EXPECT_TRUE(root->scene().IsTemplateStore());
    EXPECT_EQ(Resources::LoadTemplate("Templates/Pickup"), root);

    KindsAsset* asset = Resources::Load<KindsAsset>("Kinds/First");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(Resources::Load<KindsAsset>("Kinds/First"), asset);
    // The asset's own reference to the template gives the pointer that the direct load returned,
    // so both ways share one loaded copy.
    EXPECT_EQ(asset->prefab.get(), root);

    Sprite* icon = Resources::Load<Sprite>("Sprites/Icon");
    ASSERT_NE(icon, nullptr);
    // The requested path has no extension; the loader found the .png by itself.
    EXPECT_EQ(icon->file, DataFixture("assets/resources/Sprites/Icon.png"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(Resources, WhatCannotBeLoadedIsOneErrorLineAndNothing) {
    AssetsWorld world;
    const std::string resources = DataFixture("assets/resources").string();
    struct Case {
        const char* what;
        std::function<bool()> loads;
        std::string error;
    };
    // The expected texts contain full file paths, so they are put together from the fixture folder
    // at run time. Kinds/First and Templates/Pickup do exist, which keeps "wrong kind" apart from
    // "missing". The last path is refused for its form, as its message speaks of the path and not
    // of a file.
    const Case cases[] = {
        {"missing template", [] { return Resources::LoadTemplate("Nope") != nullptr; },
         "No template 'Nope': " + resources + "/Nope.json: no such file"},
        {"data asset as a template", [] { return Resources::LoadTemplate("Kinds/First") != nullptr; },
         "No template 'Kinds/First': 'Kinds/First' is a data asset, not a template"},
        {"template as a data asset", [] { return Resources::Load<KindsAsset>("Templates/Pickup") != nullptr; },
         "No resource 'Templates/Pickup': 'Templates/Pickup' is a template, not a data asset"},
        {"missing image", [] { return Resources::Load<Sprite>("Sprites/Nope") != nullptr; },
         "No resource 'Sprites/Nope': no file " + resources + "/Sprites/Nope{.png,.jpg,.jpeg,.bmp,.tga}"},
        {"path out of the folder", [] { return Resources::LoadTemplate("../scenes/Second") != nullptr; },
         "No template '../scenes/Second': '../scenes/Second' is not a resource path"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of exactly one error is not raised by the
        // cases before it.
        LogCapture capture;
        EXPECT_FALSE(c.loads()) << c.what;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error))
            << c.what << "\n  got: " << (capture.Lines().empty() ? "" : capture.Lines().back().text);
    }
}

TEST(Resources, BrokenAndSelfPlacingTemplatesAreRefused) {
    // Declared before the world that reads from it, so the folder is removed only after the world
    // is destroyed.
    TempDir dir;
    std::filesystem::create_directories(dir / "resources");
    WritePrivateFile(dir / "resources/Garbage.json", "garbage, not json");
    // Loading this template asks for the same template again. It has to end in an error instead of
    // recursing without end.
    WritePrivateFile(dir / "resources/Loop.json", R"({ "template": "@Loop" })");
    WritePrivateFile(dir / "resources/Asset.json", R"({ "type": "NoSuchAsset" })");
    AssetsWorld world(dir.Path());

    LogCapture capture;
    EXPECT_EQ(Resources::LoadTemplate("Garbage"), nullptr);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, (dir / "resources/Garbage.json").string()));
    // Emptied between loads, so that each check can match only the message of its own load.
    capture.Clear();
    EXPECT_EQ(Resources::LoadTemplate("Loop"), nullptr);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "missing template '@Loop': the template 'Loop' places itself"));
    capture.Clear();
    EXPECT_EQ(Resources::Load<KindsAsset>("Asset"), nullptr);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "type: 'NoSuchAsset' is not a data asset type"));
}

TEST(Resources, LoadedThingsDieWithTheResources) {
    Engine engine;
    RegisterDataTestTypes();
    // Both references are declared outside the inner block so that they outlive the Resources
    // object and can be tested after it is gone.
    Ref<SceneObject> root;
    Ref<KindsAsset> asset;
    {
        Resources resources(DataFixture("assets"));
        root = Resources::LoadTemplate("Templates/Pickup");
        asset = Resources::Load<KindsAsset>("Kinds/Second");
        // Without this check, the later tests for false would also pass if nothing had ever
        // loaded.
        EXPECT_TRUE(root && asset);
        // Constructing the object installed it as the current instance; once it is destroyed, none
        // is installed.
        EXPECT_EQ(Resources::Installed(), &resources);
    }
    EXPECT_FALSE(root);
    EXPECT_FALSE(asset);
    EXPECT_EQ(Resources::Installed(), nullptr);
}

}  // namespace
}  // namespace engine::test

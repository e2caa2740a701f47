/*
 * Checks that a scene load can be covered by a loading screen which outlasts the load itself, and
 * what happens when the style or the scene is unknown. The fixture writes a small style into a
 * temporary assets directory, so these tests need none of the game's files. A load is requested
 * first and carried out in the next frame, with the screen kept in the persistent scene meanwhile.
 * The last test turns to the styles the game ships and checks that they load without complaint.
 */
#include "sdk/loading/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/Settings.h"
#include "engine/ui/Canvas.h"
#include "game/GameTypes.h"
#include "sdk/SdkTypes.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace sdk {
namespace {

using engine::LogLevel;

class LoadingScreenFixture : public ::testing::Test {
protected:
    LoadingScreenFixture() {
        engine::RegisterEngineTypes();
        // The directories come first because an output stream does not create them. The stream is
        // a temporary that closes at the end of its statement, so the file is complete before
        // Resources opens the directory.
        std::filesystem::create_directories(assets / "resources" / "Loading Screens");
        std::ofstream(assets / "resources" / "Loading Screens" / "TrashLoading.json")
            << R"({ "components": [ { "type": "Canvas", "sortingOrder": 3 } ],
                    "children": [ { "name": "Panel", "components": [ { "type": "UIRect" } ] } ] })";
        resources = std::make_unique<engine::Resources>(assets);
        engine.scenes().SetBuildList({"Splash", "MainMenu"});
        // Accepts whatever scene it is given, so the names in the build list need no scene files
        // behind them.
        engine.scenes().SetSceneBuilder([](engine::Scene&) { return true; });
    }

    // Looks the screen up anew each time, as a pointer kept across frames could outlive the
    // object. Null means that there is no screen.
    engine::SceneObject* Screen() { return engine.scenes().PersistentScene().Find("TrashLoading(Clone)"); }

    engine::SettingsInUse settingsInUse{*engine::Settings::Parse(R"({"loading": {"minimumSeconds": 0.5}})", "test")};
    engine::Engine engine;
    engine::test::TempDir dir;
    std::filesystem::path assets = dir.Path() / "assets";
    std::unique_ptr<engine::Resources> resources;
    engine::LogCapture capture;
};

TEST_F(LoadingScreenFixture, StyleCoversEverythingForAtLeastTheMinimumTime) {
    LoadingScreen::LoadScene("MainMenu", "TrashLoading");
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetComponent<engine::Canvas>(), nullptr);
    // The style itself asks for order 3, so a value this high shows that the loader raised it.
    EXPECT_GT(Screen()->GetComponent<engine::Canvas>()->sortingOrder, 1000) << "above every game canvas";
    EXPECT_TRUE(engine.scenes().IsLoadPending());

    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainMenu");
    ASSERT_NE(Screen(), nullptr) << "survives the load it covers";

    // A paused game (time scale 0) still gets its screen removed.
    engine::Time::SetTimeScale(0);
    // With the frame above this makes 28 frames, about 0.47 s and still under the minimum of 0.5
    // s. Six more make 34, about 0.57 s, and the screen must be gone.
    engine.RunFrames(27);
    EXPECT_NE(Screen(), nullptr) << "not before the minimum time";
    engine.RunFrames(6);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(LoadingScreenFixture, UnknownStyleLoadsWithoutAScreen) {
    LoadingScreen::LoadScene("MainMenu", "NoSuchLoading");
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "Loading style 'NoSuchLoading' is not available"));
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainMenu");
    // An unknown style must leave nothing behind in the persistent scene, not even an empty
    // object.
    EXPECT_EQ(engine.scenes().PersistentScene().ObjectCount(), 0);
}

TEST_F(LoadingScreenFixture, UnknownSceneIsAnErrorAndTheSceneStays) {
    // Held as a string of its own, so that it can be compared after the frame in which a wrongly
    // accepted load would happen.
    const std::string before = engine.scenes().ActiveSceneName();
    LoadingScreen::LoadScene("Nowhere", "TrashLoading");
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "Scene 'Nowhere' cannot be loaded"));
    EXPECT_EQ(Screen(), nullptr);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), before);
}

}  // namespace
}  // namespace sdk

namespace sdk {
namespace {

// The game's own styles carry its progress bar, so its types are registered too.
TEST(BundledLoadingStyles, EachStyleTheGameNamesLoadsCleanly) {
    engine::Engine engine;
    engine::RegisterEngineTypes();
    RegisterSdkTypes();
    game::RegisterGameTypes();
    engine::Resources resources(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets");
    for (const char* style : {"SplashLoading", "TrashLoading", "WeedLoading"}) {
        // A new capture for each style, so a message is charged to the style that caused it.
        engine::LogCapture capture;
        std::string whyNot;
        const engine::SceneObject* root = engine::Resources::FindTemplate(std::string("Loading Screens/") + style, whyNot,
                                                                          engine::Resources::TemplateUse::Copy);
        ASSERT_NE(root, nullptr) << style << ": " << whyNot;
        EXPECT_NE(root->GetComponent<engine::Canvas>(), nullptr) << style;
        // Only lines that mention the styles' folder count as failures; other log output is
        // ignored.
        for (const engine::LogLine& line : capture.Lines())
            EXPECT_EQ(line.text.find("Loading Screens"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace sdk

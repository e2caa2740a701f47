// The shipped main menu, splash and consent scenes as a player meets them: the greetings once per
// installation, the mode screen's first visit and remembered choice, the level list's locks and
// start button, and what happens when a mode's scene or mode key is missing.
#include "engine/app/QualitySettings.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/ui/AdvancedLoadingController.h"
#include "game/ui/LoadingScreenController.h"
#include "game/ui/ModeSelection.h"
#include "tests/game/StreetFixture.h"

#include <array>
#include <string>

namespace game {
namespace {

class MenuSceneTest : public test::StreetFixture {
protected:
    ~MenuSceneTest() override { engine::QualitySettings::SetQualityLevel(1); }
    void Open(const char* scene = "MainMenu", int frames = 10) {
        engine.scenes().LoadScene(scene);
        Frames(frames);
    }
    bool Shown(std::string_view path) {
        engine::SceneObject* found = Find(path);
        return found && found->activeInHierarchy();
    }
    // Waits out the intro title card, which covers the menu for its first seconds.
    void SkipIntro() { Frames(160); }
};

TEST_F(MenuSceneTest, TheFirstSceneGoesThroughTheSplashToTheMainMenu) {
    Open("Consent", 2);  // loaded, then its first frame
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Splash");
    Frames(1);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainMenu");
    EXPECT_NE(Find("SplashLoading(Clone)"), nullptr);  // the splash's loading style covers the change
    Frames(70);
    EXPECT_EQ(Find("SplashLoading(Clone)"), nullptr);
}

TEST_F(MenuSceneTest, GreetingsShowOncePerInstallationAlsoAfterAGameOver) {
    Open("MainMenu", 20);
    EXPECT_FALSE(Shown("Menu/Greetings"));
    Frames(20);  // half a second in
    EXPECT_TRUE(Shown("Menu/Greetings"));
    EXPECT_TRUE(Shown("Menu/MainMenu"));  // on top of the menu
    EXPECT_EQ(store->GetInt(keys::FirstTime), 1);

    Open("MainMenu", 60);
    EXPECT_FALSE(Shown("Menu/Greetings"));

    // A game over keeps only its list of keys, "FirstTime" among them.
    store->DeleteAll();
    store->SetInt(keys::FirstTime, 1);
    store->SetInt(keys::CurrentCoins, 5000);
    Open("MainMenu", 60);
    EXPECT_FALSE(Shown("Menu/Greetings"));
}

TEST_F(MenuSceneTest, TheModeScreenRemembersTheChoiceAndOnlyTheTrashModeStarts) {
    store->SetInt(keys::FirstTime, 1);
    Open();
    SkipIntro();
    auto& modes = *engine.scenes().FindObjectOfType<ModeSelection>();
    engine::Button& start = *modes.continueBtn;

    ASSERT_TRUE(Tap("Menu/MainMenu/Play"));
    EXPECT_TRUE(Shown("Menu/ModeSelection"));
    EXPECT_FALSE(start.object().activeSelf());  // first visit: nothing chosen, nothing to continue
    EXPECT_FALSE(Shown("Menu/ModeSelection/Trash/Highlight"));
    EXPECT_FALSE(Shown("Menu/ModeSelection/Weed/Highlight"));

    ASSERT_TRUE(Tap("Menu/ModeSelection/Weed"));
    EXPECT_TRUE(Shown("Menu/ModeSelection/Weed/Highlight"));
    EXPECT_TRUE(start.object().activeSelf());
    EXPECT_FALSE(start.interactable);  // the shop mode is not started from here
    EXPECT_EQ(store->GetString(keys::SelectedModeKey), "Weed");

    // Back and in again: the stored mode is highlighted at once.
    ASSERT_TRUE(Tap("Menu/ModeSelection/Back"));
    ASSERT_TRUE(Tap("Menu/MainMenu/Play"));
    EXPECT_TRUE(Shown("Menu/ModeSelection/Weed/Highlight"));
    ASSERT_TRUE(Tap("Menu/ModeSelection/Trash"));
    EXPECT_TRUE(start.interactable);

    modes.ContinueGame();  // the scene loads behind the trash style
    EXPECT_TRUE(engine.scenes().IsLoadPending());
    EXPECT_NE(Find("TrashLoading(Clone)"), nullptr);
}

TEST_F(MenuSceneTest, AMissingModeSceneOrModeKeyLeavesThePlayerInTheMenu) {
    store->SetInt(keys::FirstTime, 1);
    Open();
    auto& loading = *engine.scenes().FindObjectOfType<AdvancedLoadingController>();
    engine::LogCapture capture;
    store->SetString(keys::SelectedModeKey, "Weed");
    loading.StartLoading("Orchard");  // not in the build list
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Scene 'Orchard' cannot be loaded: it is not in the scene build list"));
    for (const char* value : {"", "Bicycles"}) {
        store->SetString(keys::SelectedModeKey, value);
        loading.StartLoading("Trash");
    }
    store->SetInt(keys::SelectedModeKey, 3);  // the wrong kind
    loading.StartLoading("Trash");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning) >= 3, true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Not a valid mode"));
    EXPECT_FALSE(engine.scenes().IsLoadPending());
    Frames(1);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainMenu");
}

TEST_F(MenuSceneTest, OnlyOpenLevelsOfferTheStartButton) {
    store->SetInt(keys::FirstTime, 1);
    store->SetInt(keys::ModePlayed, 1);
    store->SetString(keys::SelectedModeKey, "Trash");
    Open();
    SkipIntro();
    ASSERT_TRUE(Tap("Menu/MainMenu/Play"));
    ASSERT_TRUE(Tap("Menu/ModeSelection/Continue"));
    EXPECT_TRUE(Shown("Menu/LevelSelection"));
    EXPECT_TRUE(Shown("Menu/LevelSelection/Continue"));
    EXPECT_FALSE(Shown("Menu/LevelSelection/Levels/Level0/Lock"));
    EXPECT_TRUE(Shown("Menu/LevelSelection/Levels/Level1/Lock"));

    ASSERT_TRUE(Tap("Menu/LevelSelection/Levels/Level1"));  // locked
    EXPECT_TRUE(Shown("Menu/LevelSelection/Levels/Level1/Highlight"));
    EXPECT_FALSE(Shown("Menu/LevelSelection/Continue"));
    ASSERT_TRUE(Tap("Menu/LevelSelection/Levels/Level0"));
    ASSERT_TRUE(Tap("Menu/LevelSelection/Continue"));
    Frames(1);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Trash");
}

TEST_F(MenuSceneTest, TheStoredQualityLevelHoldsFromTheSceneStartBeforeTheSettingsOpen) {
    store->SetInt(keys::FirstTime, 1);
    store->SetInt(keys::GraphicQuality, 0);  // chosen in an earlier session
    struct Case {
        const char* scene;
        const char* settingsLabel;
    };
    for (const Case& c : {Case{"MainMenu", "Menu/Settings/Box/Quality/Value"},
                          Case{"Trash", "Screens/PauseSettings/Box/Quality/Value"}}) {
        SCOPED_TRACE(c.scene);
        engine::QualitySettings::SetQualityLevel(1);  // a new process starts at the default
        Open(c.scene, 2);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
        engine::SceneObject* label = Find(c.settingsLabel);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->activeInHierarchy());
        EXPECT_EQ(label->GetComponent<engine::TextLabel>()->text, "Low");
    }
}

TEST(LoadingProgress, PercentRoundsHalvesToEven) {
    struct Case { float value; const char* text; };
    for (auto [value, text] : {Case{0, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.57f, "57%"}, {1, "100%"}})
        EXPECT_EQ(LoadingScreenController::PercentText(value), text) << value;
}

TEST_F(MenuSceneTest, TheLoadingStylesFillTheirBarThenHideIt) {
    store->SetInt(keys::FirstTime, 1);
    Open("Splash", 2);
    engine::SceneObject* progress = Find("SplashLoading(Clone)/Progress");
    ASSERT_NE(progress, nullptr);
    auto* label = Find("SplashLoading(Clone)/Progress/Percent")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(label->text, "0%");
    Frames(30);
    EXPECT_NE(label->text, "0%");
    Frames(30);
    EXPECT_FALSE(progress->activeSelf());  // scenario "none": done, hidden
}

}  // namespace
}  // namespace game

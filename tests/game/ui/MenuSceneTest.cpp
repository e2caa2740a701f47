// The shipped main menu, splash and consent scenes as a player meets them: the greetings once per
// installation, the mode screen's first visit and remembered choice, the shop mode's way in, the
// level list's locks, start button and what a locked entry says, the street behind the menu with
// the coins and player level on it, the card on the way home, and what happens when a mode's
// scene or mode key is missing.
#include "engine/app/QualitySettings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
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
    EXPECT_FALSE(start.interactable);  // the shop mode is not started from here, and the screen says where
    EXPECT_TRUE(Shown("Menu/ModeSelection/Weed/Highlight/StartsFromTheMenu"));
    EXPECT_EQ(store->GetString(keys::SelectedModeKey), "Weed");

    // Back and in again: the stored mode is highlighted at once.
    ASSERT_TRUE(Tap("Menu/ModeSelection/Back"));
    ASSERT_TRUE(Tap("Menu/MainMenu/Play"));
    EXPECT_TRUE(Shown("Menu/ModeSelection/Weed/Highlight"));
    ASSERT_TRUE(Tap("Menu/ModeSelection/Trash"));
    EXPECT_TRUE(start.interactable);
    EXPECT_FALSE(Shown("Menu/ModeSelection/Weed/Highlight/StartsFromTheMenu"));

    modes.ContinueGame();  // the scene loads behind the trash style
    EXPECT_TRUE(engine.scenes().IsLoadPending());
    EXPECT_NE(Find("TrashLoading(Clone)"), nullptr);
}

TEST_F(MenuSceneTest, ShopRunOnTheMainMenuStartsTheShopMode) {
    store->SetInt(keys::FirstTime, 1);
    store->SetString(keys::SelectedModeKey, "Trash");  // the street was played last
    Open();
    SkipIntro();
    ASSERT_TRUE(Tap("Menu/MainMenu/ShopRun"));  // its interstitial is in the ad placements' table
    EXPECT_EQ(store->GetString(keys::SelectedModeKey), "Weed");
    EXPECT_NE(Find("WeedLoading(Clone)"), nullptr);  // the shop's own card, not the street's
    EXPECT_EQ(Find("TrashLoading(Clone)"), nullptr);
    Frames(1);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Weed");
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

    EXPECT_FALSE(Shown("Menu/LevelSelection/LockedText"));

    // A locked entry says what opens it in the start button's place.
    struct Case {
        const char* entry;
        const char* why;
    };
    for (const Case& c : {Case{"Level1", "Locked: finish Shop street to open it"},
                          Case{"Level3", "Locked: finish Shop street, then 2 more, to open it"}}) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(Tap(std::string("Menu/LevelSelection/Levels/") + c.entry));
        EXPECT_TRUE(Shown(std::string("Menu/LevelSelection/Levels/") + c.entry + "/Highlight"));
        EXPECT_FALSE(Shown("Menu/LevelSelection/Continue"));
        ASSERT_TRUE(Shown("Menu/LevelSelection/LockedText"));
        EXPECT_EQ(Find("Menu/LevelSelection/LockedText")->GetComponent<engine::TextLabel>()->text, c.why);
    }
    ASSERT_TRUE(Tap("Menu/LevelSelection/Levels/Level0"));
    EXPECT_FALSE(Shown("Menu/LevelSelection/LockedText"));
    ASSERT_TRUE(Tap("Menu/LevelSelection/Continue"));
    Frames(1);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Trash");
}

TEST_F(MenuSceneTest, TheMainMenuShowsCoinsAndPlayerLevelOverADriftingStreet) {
    store->SetInt(keys::FirstTime, 1);
    store->SetInt(keys::CurrentCoins, 1250);
    store->SetInt(keys::PlayerLevel, 3);
    Open();
    SkipIntro();
    auto text = [this](std::string_view path) { return Find(path)->GetComponent<engine::TextLabel>()->text; };
    ASSERT_TRUE(Shown("Menu/MainMenu/Coins/Count"));
    EXPECT_EQ(text("Menu/MainMenu/Coins/Count"), "1250");
    EXPECT_EQ(text("Menu/MainMenu/PlayerLevel/Text"), "Player Level 3");
    Game_Controller::Instance().coinHandler->AddCoins(50);  // the home screen's reward, say
    EXPECT_EQ(text("Menu/MainMenu/Coins/Count"), "1300");

    // The street drifts towards the camera and comes back ahead once behind it.
    engine::SceneObject* buildings = Find("Backdrop/Buildings");
    ASSERT_NE(buildings, nullptr);
    engine::Transform& first = buildings->transform().GetChild(0);
    const float before = first.localPosition().z;
    Frames(60);
    EXPECT_LT(first.localPosition().z, before - 1);
    Frames(60 * 90);
    for (int i = 0; i < buildings->transform().childCount(); ++i) {
        const float z = buildings->transform().GetChild(i).localPosition().z;
        EXPECT_GE(z, -18);
        EXPECT_LT(z, 96 - 18);
    }
}

TEST_F(MenuSceneTest, HomeFromTheStreetShowsTheHomewardCard) {
    store->SetInt(keys::FirstTime, 1);
    store->SetString(keys::SelectedModeKey, "Trash");
    Open("Trash", 60);
    ASSERT_TRUE(Tap("Screens/PauseButton"));
    ASSERT_TRUE(Tap("Screens/Pause/Box/Home"));
    EXPECT_EQ(Find("TrashLoading(Clone)"), nullptr);
    ASSERT_NE(Find("HomeLoading(Clone)"), nullptr);
    EXPECT_EQ(Find("HomeLoading(Clone)/Background/Title")->GetComponent<engine::TextLabel>()->text, "Heading home");
    Frames(2);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainMenu");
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

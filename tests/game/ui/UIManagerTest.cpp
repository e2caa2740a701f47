// The play scene's screens: which panels show, the time scale and the pause button per state,
// the completion bookkeeping, the failure screen, the next level, and pausing by key and focus.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/core/PrefKeys.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/effects/EffectsFixture.h"

#include <string>

namespace game {
namespace {

using Screen = UIManager::InGameUI;

// Builds a play scene of bare panels around one UIManager and reads the result back as a string of
// panel names. Tests that depend on stored levels write them before BuildScreens or before the
// call that reads them.
class UIManagerTest : public testing::EffectsFixture {
protected:
    UIManager* screens = nullptr;
    engine::SceneObject* pauseButton = nullptr;

    void BuildScreens() {
        Build([&](engine::Scene& scene) {
            screens = &scene.CreateObject("Screens").AddComponent<UIManager>();
            pauseButton = &scene.CreateObject("PauseButton");
            screens->PauseButton = pauseButton;
            // Two entries share the LevelFailed kind under different names, so a test can tell
            // whether a failure shows one panel or both.
            for (auto [name, kind] : {std::pair{"Play", Screen::Play}, {"Pause", Screen::Pause},
                                      {"LevelComplete", Screen::LevelComplete}, {"LevelFailed", Screen::LevelFailed},
                                      {"Failed", Screen::LevelFailed}})
                screens->states.push_back({name, kind, &scene.CreateObject(name)});
        });
        engine.RunFrames(1);
    }
    // Joins the names of the active panels with spaces, in the order of the states list. Two
    // panels showing at once therefore give "LevelFailed Failed", and a stray panel makes the
    // comparison fail.
    std::string Shown() const {
        std::string shown;
        for (const auto& state : screens->states)
            if (state.panel->activeSelf()) shown += (shown.empty() ? "" : " ") + state.name;
        return shown;
    }
    // The key goes down before the frame that reads it and up after it, so two calls in a row
    // count as two separate presses.
    void PressBack() {
        engine::InputFeed::BeginFrame();
        engine::InputFeed::KeyDown(engine::Key::Back);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        engine::InputFeed::KeyUp(engine::Key::Back);
        engine::InputFeed::BeginFrame();
    }
};

TEST_F(UIManagerTest, EachStateShowsItsPanelAndOnlyPauseStopsTime) {
    BuildScreens();
    EXPECT_EQ(Shown(), "Play");
    struct Step { const char* state; const char* shown; float timeScale; bool pauseButton; };
    // Each step starts from the state the one before left. Pausing twice must not toggle back to
    // play, and the unknown name must leave the pause panel, the stopped clock and the hidden
    // button as they were.
    const Step steps[] = {
        {"Pause", "Pause", 0, false},
        {"Pause", "Pause", 0, false},
        {"Play", "Play", 1, true},
        {"Pause", "Pause", 0, false},
        {"Nowhere", "Pause", 0, false},  // logged; not even the time scale changes
        {"LevelFailed", "LevelFailed Failed", 1, false},
        {"Play", "Play", 1, true},
    };
    // One capture spans the whole table, so the error from the unknown state can be checked after
    // the loop.
    engine::LogCapture capture;
    for (const Step& step : steps) {
        screens->SetActiveState(step.state);
        EXPECT_EQ(Shown(), step.shown) << step.state;
        EXPECT_EQ(engine.clock().timeScale, step.timeScale) << step.state;
        EXPECT_EQ(pauseButton->activeSelf(), step.pauseButton) << step.state;
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "State not found in dictionaries: Nowhere"));
    EXPECT_EQ(screens->CurrentState(), "Play");
}

TEST_F(UIManagerTest, CompletingTheNewestOpenLevelOpensTheNextButNeverPastTheLast) {
    // With four levels in total, completing level 3 while 3 are unlocked opens the fourth.
    // Replaying level 3 with 4 unlocked, or level 1 with 3, changes nothing, and completing level
    // 4 must not raise the count to 5.
    struct Case { int selected; int unlocked; int after; };
    for (auto c : {Case{3, 3, 4}, {3, 4, 4}, {4, 4, 4}, {1, 3, 3}}) {
        // The store outlives a single case, so it is emptied and filled again before the screens
        // are built.
        store->DeleteAll();
        store->SetInt(keys::LevelListSelectedLevel, c.selected);
        store->SetInt(keys::LevelsUnlocked, c.unlocked);
        store->SetInt(keys::LevelListTotalLevels, 4);
        engine.scenes().CreateEmptyScene("Play");
        BuildScreens();
        engine::LogCapture capture;
        screens->SetActiveState("LevelComplete");
        EXPECT_EQ(store->GetInt(keys::LevelsUnlocked), c.after) << c.selected << " of " << c.unlocked;
        // The logged number is the count from before the raise: the first case logs 3 while the
        // store ends at 4.
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "levelsUnlocked   " + std::to_string(c.unlocked)));
        EXPECT_TRUE(screens->IsLevelComplete());
    }
}

// Differs from the step table, where a failure without a completed level shows both panels of that
// kind. Here the earlier completion leaves just the panel named by the state.
TEST_F(UIManagerTest, AfterACompletedLevelAFailureShowsItsPanelAlone) {
    BuildScreens();
    screens->SetActiveState("LevelComplete");
    screens->SetActiveState("LevelFailed");
    EXPECT_EQ(Shown(), "LevelFailed");
}

TEST_F(UIManagerTest, NextLevelPastTheLastGoesToLevelZeroOrOneAtRandom) {
    store->SetInt(keys::LevelListTotalLevels, 4);
    BuildScreens();
    // Level 2 of 4 has a successor, so this is the plain step to 3.
    store->SetInt(keys::LevelListSelectedLevel, 2);
    screens->NextLevel();
    EXPECT_EQ(store->GetInt(keys::LevelListSelectedLevel), 3);

    bool landed[2] = {false, false};
    // A fixed seed makes the twenty draws the same on each run of the test, so expecting both
    // outcomes among them cannot fail by chance.
    engine::Random::Seed(7);
    for (int run = 0; run < 20; ++run) {
        // The previous round left level 0 or 1 selected; going back to 4 makes each round start
        // past the last level again.
        store->SetInt(keys::LevelListSelectedLevel, 4);
        engine::LogCapture capture;
        screens->NextLevel();
        const int level = store->GetInt(keys::LevelListSelectedLevel);
        // This has to abort rather than merely report, because the level is the index into the
        // two-element array below.
        ASSERT_TRUE(level == 0 || level == 1) << level;
        landed[level] = true;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "random Level"));
    }
    EXPECT_TRUE(landed[0] && landed[1]);
}

// The same key pauses from play and resumes from pause, while a focus loss pauses without a
// matching resume.
TEST_F(UIManagerTest, TheBackKeyAndLosingFocusPauseAndTheBackKeyResumes) {
    BuildScreens();
    PressBack();
    EXPECT_EQ(Shown(), "Pause");
    EXPECT_EQ(engine.clock().timeScale, 0);
    PressBack();
    EXPECT_EQ(Shown(), "Play");

    engine.NotifyPause(true);
    engine.RunFrames(1);
    EXPECT_EQ(Shown(), "Pause");
    EXPECT_EQ(engine.clock().timeScale, 0);
    engine.NotifyPause(false);  // coming back leaves the pause screen up until the player resumes
    engine.RunFrames(1);
    EXPECT_EQ(Shown(), "Pause");

    // From a finished level neither the key nor the focus loss may bring up the pause panel.
    screens->SetActiveState("LevelComplete");
    PressBack();
    engine.NotifyPause(true);
    engine.RunFrames(1);
    EXPECT_EQ(Shown(), "LevelComplete");  // only play pauses
}

}  // namespace
}  // namespace game

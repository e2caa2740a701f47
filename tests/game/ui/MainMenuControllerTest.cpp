// The main menu's state machine: overlays, states on top, unknown names, the exit interstitial,
// the back key and the reward button.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/Game_Controller.h"
#include "game/ui/MainMenuController.h"
#include "tests/game/ui/FakeAdPolicy.h"
#include "tests/game/ui/effects/EffectsFixture.h"

#include <string>
#include <vector>

namespace game {
namespace {

using Menu = MainMenuController::MenuState;
using Placement = AdPolicy::InterstitialAdPlacement;

class MainMenuControllerTest : public testing::EffectsFixture {
protected:
    MainMenuController* menu = nullptr;
    testing::FakeAdPolicy* ads = nullptr;

    void BuildMenu(bool withAds) {
        Build([&](engine::Scene& scene) {
            if (withAds) ads = &scene.CreateObject("Ads").AddComponent<testing::FakeAdPolicy>();
            menu = &scene.CreateObject("Menu").AddComponent<MainMenuController>();
            for (auto [name, kind] : {std::pair{"MainMenu", Menu::MainMenu}, {"ModeSelection", Menu::ModeSelection},
                                      {"Greetings", Menu::Greetings}, {"Exit", Menu::Exit}})
                menu->states.push_back({name, kind, &scene.CreateObject(name)});
            menu->rewardButton = scene.CreateObject("Reward").AddComponent<engine::Button>();
        });
        engine.RunFrames(1);
    }
    // The panels shown now, in list order.
    std::string Shown() const {
        std::string shown;
        for (const auto& state : menu->states)
            if (state.panel->activeSelf()) shown += (shown.empty() ? "" : " ") + state.name;
        return shown;
    }
    void PressBack() {
        engine::InputFeed::BeginFrame();
        engine::InputFeed::KeyDown(engine::Key::Escape);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        engine::InputFeed::KeyUp(engine::Key::Escape);
        engine::InputFeed::BeginFrame();
    }
};

TEST_F(MainMenuControllerTest, OverlaysHideTheRestAndStatesOnTopLeaveThem) {
    BuildMenu(true);
    ASSERT_EQ(Game_Controller::Instance().mainMenuController.get(), menu);
    EXPECT_EQ(Shown(), "MainMenu");  // the first frame shows the main menu alone
    EXPECT_EQ(engine.clock().timeScale, 1);

    struct Step { bool overlay; const char* state; const char* shown; Menu kind; int exitAds; };
    const Step steps[] = {
        {false, "Greetings", "MainMenu Greetings", Menu::Greetings, 0},
        {true, "MainMenu", "MainMenu", Menu::MainMenu, 0},
        {true, "ModeSelection", "ModeSelection", Menu::ModeSelection, 0},
        {false, "Exit", "ModeSelection Exit", Menu::Exit, 1},
        {false, "Exit", "ModeSelection Exit", Menu::Exit, 2},  // each entry asks again
        {true, "Exit", "Exit", Menu::Exit, 3},
        {true, "NoSuchState", "Exit", Menu::Exit, 3},          // logged, nothing changes
    };
    engine::LogCapture capture;
    for (const Step& step : steps) {
        if (step.overlay) menu->Overlay(step.state);
        else menu->NoOverlay(step.state);
        EXPECT_EQ(Shown(), step.shown) << step.state;
        EXPECT_EQ(menu->State, step.kind) << step.state;
        EXPECT_EQ(ads->interstitials.size(), static_cast<size_t>(step.exitAds)) << step.state;
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "State not found: NoSuchState"));
    for (Placement placement : ads->interstitials) EXPECT_EQ(placement, Placement::Setting);
}

TEST_F(MainMenuControllerTest, BackStepsToTheMainMenuAndFromThereToTheExitScreen) {
    BuildMenu(false);
    menu->Overlay("ModeSelection");
    PressBack();
    EXPECT_EQ(Shown(), "MainMenu");
    PressBack();
    EXPECT_EQ(Shown(), "MainMenu Exit");  // no ad layer: no interstitial, no trouble
    PressBack();
    EXPECT_EQ(Shown(), "MainMenu");
}

TEST_F(MainMenuControllerTest, TheRewardButtonShowsOnlyWithAnAdAndKeepsOneListener) {
    BuildMenu(true);
    engine::Button& reward = *menu->rewardButton;
    menu->AdAvailableCheck();
    EXPECT_FALSE(reward.object().activeSelf());

    ads->rewardAvailable = true;
    menu->AdAvailableCheck();
    menu->AdAvailableCheck();
    EXPECT_TRUE(reward.object().activeSelf());
    EXPECT_EQ(reward.onClick.ListenerCount(), 1);
    reward.onClick.Invoke();
    EXPECT_EQ(ads->rewardedShown, 1);
    EXPECT_EQ(Game_Controller::Instance().rewardedState, "HomeScreenReward");
}

TEST_F(MainMenuControllerTest, APageMissingFromTheSettingsOpensNothing) {
    BuildMenu(false);
    engine::LogCapture capture;
    menu->PrivacyPolicy();  // the default settings have no pages
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "No page address 'privacyPolicy' in the settings; nothing opened"));
}

}  // namespace
}  // namespace game

// The main menu's state machine: overlays, states on top, unknown names and the back key.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/Game_Controller.h"
#include "game/ui/MainMenuController.h"
#include "tests/game/ui/effects/EffectsFixture.h"

#include <string>
#include <vector>

namespace game {
namespace {

using Menu = MainMenuController::MenuState;

// Each test gets its own fixture object, but the menu exists only after BuildMenu, so a test has
// to call that before it touches menu, Shown or PressBack.
class MainMenuControllerTest : public testing::EffectsFixture {
protected:
    MainMenuController* menu = nullptr;

    void BuildMenu() {
        Build([&](engine::Scene& scene) {
            menu = &scene.CreateObject("Menu").AddComponent<MainMenuController>();
            // The order of this list is the order in which Shown names the panels, so the expected
            // strings of the tests depend on it. A new state goes where its name should appear in
            // them.
            for (auto [name, kind] : {std::pair{"MainMenu", Menu::MainMenu}, {"ModeSelection", Menu::ModeSelection},
                                      {"Greetings", Menu::Greetings}, {"Exit", Menu::Exit}})
                menu->states.push_back({name, kind, &scene.CreateObject(name)});
            menu->rewardButton = scene.CreateObject("Reward").AddComponent<engine::Button>();
        });
        engine.RunFrames(1);
    }
    // The panels shown now, in list order.
    std::string Shown() const {
        // Names are joined with one space by each panel's own active flag, whatever order they
        // were opened in. With the main menu and the exit screen both up the result is "MainMenu
        // Exit"; with no panel active it is empty.
        std::string shown;
        for (const auto& state : menu->states)
            if (state.panel->activeSelf()) shown += (shown.empty() ? "" : " ") + state.name;
        return shown;
    }
    void PressBack() {
        // The key is held for exactly one engine frame and released before returning, so calls in
        // a row count as separate presses and no test leaves Escape down.
        engine::InputFeed::BeginFrame();
        engine::InputFeed::KeyDown(engine::Key::Escape);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        engine::InputFeed::KeyUp(engine::Key::Escape);
        engine::InputFeed::BeginFrame();
    }
};

TEST_F(MainMenuControllerTest, OverlaysHideTheRestAndStatesOnTopLeaveThem) {
    BuildMenu();
    ASSERT_EQ(Game_Controller::Instance().mainMenuController.get(), menu);
    EXPECT_EQ(Shown(), "MainMenu");  // the first frame shows the main menu alone
    EXPECT_EQ(engine.clock().timeScale, 1);

    // The rows run in order on one menu, and each starts from what the row before left. Exit
    // without overlay therefore expects "ModeSelection Exit", because ModeSelection was still up;
    // reordering rows changes the expected strings.
    struct Step { bool overlay; const char* state; const char* shown; Menu kind; };
    const Step steps[] = {
        {false, "Greetings", "MainMenu Greetings", Menu::Greetings},
        {true, "MainMenu", "MainMenu", Menu::MainMenu},
        {true, "ModeSelection", "ModeSelection", Menu::ModeSelection},
        {false, "Exit", "ModeSelection Exit", Menu::Exit},
        {true, "Exit", "Exit", Menu::Exit},
        {true, "NoSuchState", "Exit", Menu::Exit},  // logged, nothing changes
    };
    // The capture has to exist before the loop, since the error checked at the end is logged by
    // the last row.
    engine::LogCapture capture;
    for (const Step& step : steps) {
        if (step.overlay) menu->Overlay(step.state);
        else menu->NoOverlay(step.state);
        EXPECT_EQ(Shown(), step.shown) << step.state;
        EXPECT_EQ(menu->State, step.kind) << step.state;
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "State not found: NoSuchState"));
}

TEST_F(MainMenuControllerTest, BackStepsToTheMainMenuAndFromThereToTheExitScreen) {
    BuildMenu();
    menu->Overlay("ModeSelection");
    PressBack();
    EXPECT_EQ(Shown(), "MainMenu");
    // This press starts from the main menu, which stays visible under the exit screen; the third
    // press then takes only the exit screen away.
    PressBack();
    EXPECT_EQ(Shown(), "MainMenu Exit");  // no ad layer: no interstitial, no trouble
    PressBack();
    EXPECT_EQ(Shown(), "MainMenu");
}

TEST_F(MainMenuControllerTest, APageMissingFromTheSettingsOpensNothing) {
    BuildMenu();
    engine::LogCapture capture;
    menu->PrivacyPolicy();  // the default settings have no pages
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "No page address 'privacyPolicy' in the settings; nothing opened"));
}

}  // namespace
}  // namespace game

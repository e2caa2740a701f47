// The screens before play worked with a game pad alone, plugged in as SDL's virtual joystick
// (it needs no device) and read through the window's own event path: from a fresh install the
// consent form, the greetings, the main menu, the mode and level screens to the street's first
// level, and home again through the pause screen. The mark the d-pad moves is drawn on every
// screen. It needs a display: without one it runs itself again under Xvfb.
#include "engine/app/Window.h"
#include "engine/app/WindowEvents.h"
#include "engine/ui/PadNavigation.h"
#include "engine/ui/Slider.h"
#include "game/core/PrefKeys.h"
#include "sdk/SettingsSection.h"
#include "sdk/consent/ConsentFormOverlay.h"
#include "sdk/consent/ConsentInformation.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"

#include <SDL.h>

#include <unistd.h>
#include <cstdlib>

namespace game {
namespace {

using engine::PadButton;

class PadMenusTest : public test::StreetFixture {
protected:
    ~PadMenusTest() override {
        if (stick) SDL_JoystickClose(stick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        events.reset();
        engine::InputFeed::Reset();
    }

    // False when the test ran in a child under Xvfb instead (its result is already expected).
    bool OpenWindowAndPad() {
        if (!std::getenv("DISPLAY")) {
            if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
                ADD_FAILURE() << "no display and no xvfb-run";
                return false;
            }
            const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
            const std::string filter = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " +
                                        std::to_string(300 + getpid() % 20000) + " -s '-screen 0 1280x720x24' " + self +
                                        " --gtest_filter=PadMenusTest." + filter + " > /dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            return false;
        }
        window = engine::Window::Open({1280, 720, "pad menus"});
        if (!window) {
            ADD_FAILURE() << "no window";
            return false;
        }
        events = std::make_unique<engine::WindowEvents>(engine, *window);
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        stick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
        if (!stick) {
            ADD_FAILURE() << SDL_GetError();
            return false;
        }
        PadFrames(1);
        return true;
    }
    void PadFrames(int count) {
        for (int i = 0; i < count; ++i) {
            events->Pump(nullptr);
            engine.Frame(engine::Engine::kHeadlessFrameTime);
        }
    }
    // A thumb on a pad button for one frame.
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(stick, button, 1);
        PadFrames(1);
        SDL_JoystickSetVirtualButton(stick, button, 0);
        PadFrames(1);
    }
    // The path of the marked button, checking its frame is drawn on it; "" when nothing is marked.
    std::string Marked() {
        engine::Selectable* marked = engine::PadNavigation::Focused();
        if (!marked) return "";
        const engine::Transform* frame = marked->transform().Find("PadFocus");
        EXPECT_TRUE(frame && frame->object().activeInHierarchy()) << "the mark is drawn";
        std::string path = marked->object().name;
        for (engine::Transform* at = marked->transform().parent(); at; at = at->parent())
            path = at->object().name + "/" + path;
        return path;
    }
    bool Shown(std::string_view path) {
        engine::SceneObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    // Frames until `done` holds, at most `limit`.
    template <typename Done>
    bool WaitFor(Done done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) PadFrames(1);
        return done();
    }

    engine::test::TempDir dataDir;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::WindowEvents> events;
    int device = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(PadMenusTest, APlayerWithOnlyAPadGoesFromAFreshInstallToTheFirstLevelAndHome) {
    if (!OpenWindowAndPad()) return;
    sdk::ConsentInformation consent(engine, sdk::ReadSettingsSection<sdk::ConsentSettings>("consent"), dataDir.Path());
    sdk::ConsentFormOverlay::Install();
    engine.scenes().LoadScene("Consent");

    ASSERT_TRUE(WaitFor([&] { return Shown("ConsentFormOverlay/ConsentForm/Card/Consent"); }));
    EXPECT_EQ(Marked(), "");                  // the pad is plugged in, but the player has not touched it yet
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // shows the mark where it starts, and no more
    EXPECT_EQ(Marked(), "ConsentFormOverlay/ConsentForm/Card/Consent");
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Marked(), "ConsentFormOverlay/ConsentForm/Card/DoNotConsent");
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(consent.GetConsentStatus(), sdk::ConsentStatus::Obtained);
    EXPECT_TRUE(consent.PersonalizedAds());

    // The greetings of a first start come up over the main menu once its intro card is gone.
    ASSERT_TRUE(WaitFor([&] { return Shown("Menu/Greetings/Box/Ok") && Marked() == "Menu/Greetings/Box/Ok"; }, 900));
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(WaitFor([&] { return Marked() == "Menu/MainMenu/Play"; }));
    // The stick moves the mark as the d-pad does, once per push.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 32767);  // pulled toward the player: down
    PadFrames(5);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    PadFrames(1);
    EXPECT_EQ(Marked(), "Menu/MainMenu/Settings");
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(Marked(), "Menu/MainMenu/Play");
    Press(SDL_CONTROLLER_BUTTON_A);

    ASSERT_TRUE(WaitFor([&] { return Marked() == "Menu/ModeSelection/Trash"; }));
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(store->GetString(keys::SelectedModeKey), "Trash");
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(Marked(), "Menu/ModeSelection/Continue");
    Press(SDL_CONTROLLER_BUTTON_A);

    ASSERT_TRUE(WaitFor([&] { return Marked() == "Menu/LevelSelection/Continue"; }));
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(WaitFor([&] { return engine.scenes().ActiveSceneName() == "Trash" && Shown("HUD"); }, 1200));
    EXPECT_EQ(store->GetInt(keys::SelectedLevel), 0);

    // Home again: Start pauses, the mark goes to Home, A presses it.
    PadFrames(60);
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(Shown("Screens/Pause"));
    EXPECT_EQ(Marked(), "Screens/Pause/Box/Resume");
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(Marked(), "Screens/Pause/Box/Home");
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(WaitFor([&] { return engine.scenes().ActiveSceneName() == "MainMenu"; }, 1200));
}

TEST_F(PadMenusTest, LeftAndRightMoveAMarkedSliderAndBLeavesTheSettings) {
    if (!OpenWindowAndPad()) return;
    store->SetInt(keys::FirstTime, 1);  // greeted already
    engine.scenes().LoadScene("MainMenu");
    PadFrames(200);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the mark shows
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(Marked(), "Menu/MainMenu/Settings");
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(WaitFor([&] { return Marked() == "Menu/Settings/Box/Back"; }));
    auto* slider = Find("Menu/Settings/Box/Sensitivity/Slider")->GetComponent<engine::Slider>();
    for (int i = 0; i < 8 && Marked() != "Menu/Settings/Box/Sensitivity/Slider"; ++i)
        Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(Marked(), "Menu/Settings/Box/Sensitivity/Slider");
    const float before = slider->value();
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_NEAR(slider->value(), before + 0.45f, 1e-3);
    EXPECT_EQ(Marked(), "Menu/Settings/Box/Sensitivity/Slider");
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(WaitFor([&] { return !Shown("Menu/Settings"); }, 60));
}

}  // namespace
}  // namespace game

/*
 * Checks which page addresses may be opened, what is logged when one is not, how a quit request
 * reaches the engine and how a headless screen takes a new size. The calls under test are static,
 * so their effects are read back through a LogCapture, a live Engine, or Screen itself. A capture
 * has to exist before the call whose message it should hold. The screen size is shared state,
 * which is why the last test notes it first and sets it again at the end.
 */
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

TEST(Application, OpensOnlyHttpAndHttpsAddresses) {
    struct Case {
        std::string address;
        bool openable;
    };
    for (const auto& [address, openable] : std::initializer_list<Case>{
             {"https://curbside.example/privacy", true},
             {"http://store.example/details?id=com.curbside.game", true},
             {"HTTPS://EXAMPLE.COM", true},
             {"https://user@example.com:8443/a#b", true},
             {"ftp://example.com/file", false},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"mailto:someone@example.com", false},
             {"example.com", false},
             {"https://", false},
             {"https:///path", false},
             {"http://:80/", false},
             {"https://exa mple.com", false},
             {"https://example.com/\n[error] forged", false},
             {" https://example.com", false},
             {"--help https://example.com", false},
             {"", false},
             {"https://example.com/" + std::string(3000, 'a'), false},
         })
        EXPECT_EQ(IsOpenablePageAddress(address), openable) << address;
}

TEST(Application, RefusesOtherAddressesWithAWarningAndNeverLaunchesHeadless) {
    LogCapture capture;
    // The line break has to reach the log as '?', so that an address cannot start a log line of
    // its own.
    EXPECT_FALSE(Application::OpenURL("file:///home/player\nsecret"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Page not opened: 'file:///home/player?secret' is not an http or https address"));
    // Headless, an accepted address is only logged.
    EXPECT_TRUE(Application::OpenURL("https://curbside.example/terms"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Page not opened in a headless run: https://curbside.example/terms"));
}

TEST(Application, QuitGoesThroughTheEnginesQuitPath) {
    Engine engine;
    Application::Quit();
    // Quit only leaves a request; HasQuit turns true once the next Frame has run.
    EXPECT_FALSE(engine.HasQuit());
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_TRUE(engine.HasQuit());
}

TEST(Screen, HeadlessRunsListModesSmallestFirstAndTakeTheSizeAsked) {
    const auto modes = Screen::resolutions();
    ASSERT_FALSE(modes.empty());
    for (size_t i = 1; i < modes.size(); ++i) EXPECT_LT(modes[i - 1].width * modes[i - 1].height, modes[i].width * modes[i].height);
    EXPECT_NE(std::find(modes.begin(), modes.end(), Screen::currentResolution()), modes.end());

    const Vector2 before = Input::screenSize();
    Screen::SetResolution(1600, 900, true, 60);
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 900);
    EXPECT_TRUE(Screen::fullScreen());
    LogCapture capture;
    // A zero width refuses the whole call with one warning, and the 1600 set before stays.
    Screen::SetResolution(0, 900, false);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Screen::width(), 1600);
    Screen::SetResolution(int(before.x), int(before.y), false);
}

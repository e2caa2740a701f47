// A game pad through the window's own event path: SDL's virtual joystick stands in for a pad
// (it needs no device), so plugging in, the sticks and buttons, a rumble and pulling out are
// what a real pad would send. It needs a display: without one it runs itself again under Xvfb.
#include "engine/app/Window.h"
#include "engine/app/WindowEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunTape.h"
#include "engine/input/Input.h"
#include "engine/input/Rumble.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

class WindowPadTest : public ::testing::Test {
protected:
    ~WindowPadTest() override {
        RunTape::Stop();
        InputFeed::Reset();
    }
    // The window's events of one frame, then the frame.
    void Frame() {
        events->Pump(nullptr);
        loop.Frame(Engine::kHeadlessFrameTime);
    }

    Engine loop;
    std::unique_ptr<Window> window;
    std::unique_ptr<WindowEvents> events;
};

TEST_F(WindowPadTest, APadPluggedInWalksLooksPressesAndIsReleasedWhenPulledOut) {
    if (!std::getenv("DISPLAY")) {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no display and no xvfb-run";
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(200 + getpid() % 20000) +
                                    " -s '-screen 0 640x480x24' " + self +
                                    " --gtest_filter=WindowPadTest.* > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return;
    }
    window = Window::Open({320, 240, "pad"});
    ASSERT_TRUE(window);
    LogCapture log;
    events = std::make_unique<WindowEvents>(loop, *window);

    RunTape::StartRecording();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_TRUE(stick) << SDL_GetError();
    Frame();
    EXPECT_EQ(Input::padsConnected(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Game pads connected: 1"));
    Rumble::Play(1, 1, 50);  // a virtual pad has no motors: nothing breaks

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up, away from the player
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    Frame();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_NEAR(Input::padStick(PadAxis::LeftX).y, 1, 1e-3);
    EXPECT_NEAR(Input::padStick(PadAxis::RightX).x, 1, 1e-3);
    EXPECT_EQ(Input::lastDevice(), InputDevice::Pad);
    Frame();
    EXPECT_TRUE(Input::GetPadButton(PadButton::A));
    EXPECT_FALSE(Input::GetPadButtonDown(PadButton::A));

    // Pulled out mid-press and mid-walk: nothing stays held.
    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    Frame();
    EXPECT_EQ(Input::padsConnected(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Game pads connected: 0"));
    EXPECT_FALSE(Input::GetPadButton(PadButton::A));
    EXPECT_EQ(Input::padStick(PadAxis::LeftX), Vector2(0, 0));

    // The pad went on the tape: played back without the pad, the frames see the same presses and
    // the log says the same.
    const int frames = RunTape::FramesBegun();
    std::vector<TapeEvent> tape = RunTape::Stop();
    InputFeed::Reset();
    events.reset();
    Engine replay;
    RunTape::SetReplayHandler(TapeChannel::Input, InputFeed::FromTape);
    RunTape::StartReplay(std::move(tape), frames);
    LogCapture replayLog;
    replay.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(Input::padsConnected(), 1);
    EXPECT_TRUE(replayLog.Contains(LogLevel::Info, "Game pads connected: 1"));
    replay.Frame(Engine::kHeadlessFrameTime);
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_NEAR(Input::padStick(PadAxis::LeftX).y, 1, 1e-3);
    replay.Frame(Engine::kHeadlessFrameTime);
    replay.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(Input::padsConnected(), 0);
}

}  // namespace
}  // namespace engine

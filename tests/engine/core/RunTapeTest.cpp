#include "engine/core/RunTape.h"

#include "engine/app/Screen.h"
#include "engine/app/SessionServices.h"
#include "engine/app/TapePlatform.h"
#include "engine/app/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RunTapeTest : public ::testing::Test {
protected:
    SessionServices session;
    RunTape runTape;
    RunTape::Scope runTapeInstalled{runTape};

    WallClock clock;
    WallClock::Scope clockInstalled{clock};

    // A frame of the engine, with the input a driver feeds before it.
    void FrameWith(const std::function<void()>& feed, float delta = Engine::kHeadlessFrameTime) {
        InputFeed::BeginFrame();
        if (feed) feed();
        loop.Frame(delta);
    }

    Engine loop;
};

}  // namespace

// The recorded run: three frames of a player walking and looking, a clock read, then a quit.
TEST_F(RunTapeTest, ARecordedRunReplaysItsInputClockAndQuitFrameByFrame) {
    WallClock::SetSource([] { return std::int64_t(1'700'000'000'000); });
    RunTape::StartRecording();
    FrameWith([] { InputFeed::KeyDown(Key::W); });
    FrameWith([] { InputFeed::MouseMove({10, 20}, {3, -1}); }, 0.02f);
    WallClock::Now();  // between frames: the next frame's
    FrameWith([] { InputFeed::KeyUp(Key::W); }, 0.02f);
    loop.RequestQuit();
    loop.Frame(0.02f);
    ASSERT_TRUE(loop.HasQuit());
    const int frames = RunTape::FramesBegun();
    std::vector<TapeEvent> tape = RunTape::Stop();
    EXPECT_EQ(frames, 4);
    // A frame time is kept when it changes only.
    EXPECT_EQ(std::count_if(tape.begin(), tape.end(), [](const TapeEvent& e) { return e.channel == TapeChannel::FrameTime; }), 2);
    EXPECT_EQ(tape.back().channel, TapeChannel::Quit);
    EXPECT_EQ(tape.back().frame, 3);

    InputFeed::Reset();
    WallClock::SetSource([] { return std::int64_t(0); });  // another day: the replay must not see it
    Engine replay;
    RunTape::SetReplayHandler(TapeChannel::Input, InputFeed::FromTape);
    RunTape::SetReplayHandler(TapeChannel::Quit, [&](std::string_view) { replay.RequestQuit(); });
    RunTape::StartReplay(std::move(tape), frames);

    InputFeed::KeyDown(Key::S);  // live input is not the recorded run's
    replay.Frame(1.0f);
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::S));
    EXPECT_FLOAT_EQ(replay.clock().unscaledDeltaTime, Engine::kHeadlessFrameTime);
    replay.Frame(1.0f);
    EXPECT_EQ(Input::mouseDelta(), Vector2(3, -1));
    EXPECT_FLOAT_EQ(replay.clock().unscaledDeltaTime, 0.02f);
    EXPECT_EQ(WallClock::Now().unixMilliseconds, 1'700'000'000'000);
    replay.Frame(1.0f);
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(replay.HasQuit());
    replay.Frame(1.0f);
    EXPECT_TRUE(replay.HasQuit());
    EXPECT_TRUE(RunTape::ReplayFinished());
}

// What the game feeds itself during a frame (a headless resolution switch) is its own: never
// recorded, and not refused in a replay.
TEST_F(RunTapeTest, InputTheGameFeedsDuringAFrameIsItsOwn) {
    RunTape::StartRecording();
    RunTape::BeginFrame(Engine::kHeadlessFrameTime);
    InputFeed::SetScreenSize({1920, 1080});
    RunTape::EndFrame();
    std::vector<TapeEvent> tape = RunTape::Stop();
    EXPECT_TRUE(std::none_of(tape.begin(), tape.end(), [](const TapeEvent& e) { return e.channel == TapeChannel::Input; }));

    RunTape::StartReplay({}, 1);
    RunTape::BeginFrame(Engine::kHeadlessFrameTime);
    InputFeed::SetScreenSize({800, 600});
    RunTape::EndFrame();
    EXPECT_EQ(Input::screenSize(), Vector2(800, 600));
}

// In-frame answers come back in their frame, not before; the display's answers are the recorded
// machine's.
TEST_F(RunTapeTest, InFrameAnswersWaitForTheirFrame) {
    RunTape::StartReplay({{1, TapeChannel::RemoteConfig, "late"},
                          {1, TapeChannel::Display, TapePlatform::Encode(std::vector<Resolution>{{640, 360, 75}})}},
                         3);
    TapePlatform platform(true);
    Platform::Scope installed(platform);
    RunTape::BeginFrame(0);
    EXPECT_EQ(RunTape::TakeDue(TapeChannel::RemoteConfig), std::nullopt);
    RunTape::EndFrame();
    RunTape::BeginFrame(0);
    EXPECT_EQ(RunTape::TakeDue(TapeChannel::RemoteConfig), "late");
    EXPECT_EQ(RunTape::TakeDue(TapeChannel::RemoteConfig), std::nullopt);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{640, 360, 75}));
    // Past the tape the headless answers stand in, and a windowed run's switch waits for its window.
    EXPECT_FALSE(Screen::resolutions().empty());
    Screen::SetResolution(1024, 768, false);
    EXPECT_NE(Input::screenSize(), Vector2(1024, 768));
    RunTape::EndFrame();
}

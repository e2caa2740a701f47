// A run with a game pad on its tape, replayed by the built game: the pad's events (plugged in, A
// starting the day, the stick walking, Start pausing, the pause screen's mark moved to Home and
// pressed), put on a recorded street run's tape as the window feeds them, play back headless and
// end the same way every time, so `replay --check` holds a pad run to its digests.
#include "engine/app/RunRecording.h"
#include "engine/core/Engine.h"
#include "engine/core/RunTape.h"
#include "engine/data/DataDir.h"
#include "engine/data/TextFile.h"
#include "engine/input/Input.h"
#include "tests/engine/data/TempDir.h"
#include "tests/support/Shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

// `curbside args`: what it printed and its exit status.
::test::ShellOutcome Curbside(const std::string& args) {
    return ::test::RunShell("ASAN_OPTIONS=detect_leaks=0 " + std::string(CURBSIDE_BIN_DIR) + "/curbside " + args);
}

// What a window feeds while a player plugs a pad in, starts the day, walks, pauses and goes home,
// stamped from frame `from` on.
std::vector<TapeEvent> PadEvents(int from) {
    RunTape::StartRecording();
    const auto frame = [](auto feed) {
        InputFeed::BeginFrame();
        feed();
        RunTape::BeginFrame(Engine::kHeadlessFrameTime);
        RunTape::EndFrame();
    };
    frame([] { InputFeed::SetPadsConnected(1); });
    frame([] { InputFeed::PadButtonDown(PadButton::A); });  // the day's Start
    frame([] { InputFeed::PadButtonUp(PadButton::A); });
    frame([] { InputFeed::PadAxisMoved(PadAxis::LeftY, 1); });
    for (int i = 0; i < 40; ++i) frame([] {});
    frame([] { InputFeed::PadAxisMoved(PadAxis::LeftY, 0); });
    frame([] { InputFeed::PadButtonDown(PadButton::Start); });
    frame([] { InputFeed::PadButtonUp(PadButton::Start); });
    for (PadButton button : {PadButton::DPadRight, PadButton::A}) {  // Home, marked on the pause screen
        frame([&] { InputFeed::PadButtonDown(button); });
        frame([&] { InputFeed::PadButtonUp(button); });
    }
    frame([] {});
    std::vector<TapeEvent> events = RunTape::Stop();
    InputFeed::Reset();
    std::erase_if(events, [](const TapeEvent& event) { return event.channel != TapeChannel::Input; });
    for (TapeEvent& event : events) event.frame += from;
    return events;
}

TEST(PadReplay, AStreetRunWithAPadOnItsTapeReplaysToTheSameDigests) {
    engine::test::TempDir dir;
    const std::string base = (dir / "base.cbr").string();
    const ::test::ShellOutcome recorded =
        Curbside("play --headless --scene Trash --frames 240 --record " + base + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    std::string bytes, whyNot, error;
    ASSERT_TRUE(ReadTextFile(base, bytes, whyNot)) << whyNot;
    std::optional<RunRecording> run = RunRecording::Read(bytes, error);
    ASSERT_TRUE(run) << error;
    const std::string withoutPadLog = run->logDigest, withoutPadStore = run->storeDigest;

    const std::vector<TapeEvent> pad = PadEvents(60);
    run->events.insert(run->events.end(), pad.begin(), pad.end());
    std::stable_sort(run->events.begin(), run->events.end(),
                     [](const TapeEvent& a, const TapeEvent& b) { return a.frame < b.frame; });
    run->storeDigest = run->logDigest = "unknown";
    const std::string file = (dir / "pad.cbr").string();
    ASSERT_TRUE(WritePrivateFile(file, run->Write()));

    // The first replay tells how the pad's run ends; the pad is in it.
    const std::string lines = (dir / "lines.log").string();
    const ::test::ShellOutcome first = Curbside("replay --headless " + file + " --digested-log " + lines);
    ASSERT_EQ(first.status, 0) << first.out;
    std::string digested;
    ASSERT_TRUE(ReadTextFile(lines, digested, whyNot)) << whyNot;
    EXPECT_NE(digested.find("Game pads connected: 1"), std::string::npos) << digested;
    run->storeDigest = ::test::WordAfter(first.out, "[replay] store digest ");
    run->logDigest = ::test::WordAfter(first.out, "[replay] log digest ");
    EXPECT_NE(run->logDigest, withoutPadLog);
    EXPECT_NE(run->storeDigest, withoutPadStore);  // the day started, the player went home
    ASSERT_TRUE(WritePrivateFile(file, run->Write()));

    const ::test::ShellOutcome again = Curbside("replay --headless --check " + file);
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("[replay] the replay ended as the recorded run did"), std::string::npos) << again.out;
}

}  // namespace

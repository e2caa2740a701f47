// A run that claims the daily reward replays to the same store and log on a machine in another
// time zone and language: the claim writes the end of its cool-down as local date text, which
// both the zone and the culture shape.
#include "engine/app/RunRecording.h"
#include "engine/core/RunTape.h"
#include "engine/ui/UIRaycast.h"
#include "game/core/PrefKeys.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"
#include "tests/support/Shell.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::InputFeed;
using engine::TapeEvent;

constexpr const char* kRecordedIn = "TZ=UTC LC_ALL= LC_TIME= LANG=en_US.UTF-8 ";
constexpr const char* kReplayedIn = "TZ=Pacific/Kiritimati LC_ALL= LC_TIME= LANG=de_DE.UTF-8 ";
constexpr int kFreeTapFrame = 250;  // the menu is up well before
constexpr int kTileTapFrame = 260;

::test::ShellOutcome Curbside(const std::string& environment, const std::string& args) {
    return ::test::RunShell(environment + std::string(CURBSIDE_BIN_DIR) + "/curbside " + args);
}

class RecordedZoneTest : public test::StreetFixture {
protected:
    engine::test::TempDir work;
    engine::RunTape runTape;
    engine::RunTape::Scope runTapeInstalled{runTape};

    // Where a player's finger lands on the element at `path` of the shipped main menu, at the
    // fixture's screen size.
    engine::Vector2 TapPointOf(std::string_view path) {
        engine::Vector2 at;
        auto* handler = Find(path) ? Find(path)->GetComponent<engine::PointerHandler>() : nullptr;
        EXPECT_TRUE(handler && engine::TapPoint(*handler, at)) << path;
        return at;
    }

    // The tape events a player's tap at `at` makes, in frame `frame` and the next.
    static std::vector<TapeEvent> TapEvents(engine::Vector2 at, int frame) {
        engine::RunTape::StartRecording();
        InputFeed::TouchDown(0, at);
        std::vector<TapeEvent> down = engine::RunTape::Stop();
        engine::RunTape::StartRecording();
        InputFeed::TouchUp(0, at);
        std::vector<TapeEvent> up = engine::RunTape::Stop();
        for (TapeEvent& event : down) event.frame = frame;
        for (TapeEvent& event : up) event.frame = frame + 1;
        down.insert(down.end(), up.begin(), up.end());
        return down;
    }

    engine::RunRecording ReadRun(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        std::optional<engine::RunRecording> run = engine::RunRecording::Read(bytes.str(), error);
        EXPECT_TRUE(run) << error;
        return run.value_or(engine::RunRecording());
    }
};

TEST_F(RecordedZoneTest, AClaimedDailyRewardReplaysToTheSameDigestsInAnotherZoneAndLanguage) {
    // The player's two taps, the menu's Free button and the first day's tile, where the shipped
    // menu shows them on a 1920x1080 screen to a player who has been here before.
    store->SetInt(keys::FirstTime, 1);
    engine.scenes().LoadScene("MainMenu");
    Frames(160);
    const engine::Vector2 free = TapPointOf("Menu/MainMenu/Free");
    ASSERT_TRUE(Tap("Menu/MainMenu/Free"));
    Frames(1);
    const engine::Vector2 tile = TapPointOf("Menu/Free/Box/Days/Day0");
    engine::RunTape::StartRecording();
    InputFeed::SetScreenSize({1920, 1080});
    std::vector<TapeEvent> taps = engine::RunTape::Stop();
    for (TapeEvent& event : taps) event.frame = kFreeTapFrame - 1;
    for (const std::vector<TapeEvent>& more : {TapEvents(free, kFreeTapFrame), TapEvents(tile, kTileTapFrame)})
        taps.insert(taps.end(), more.begin(), more.end());

    // A run of the menu recorded in one zone and language, with the player's taps on its tape.
    const std::string data = " --data-dir " + ::test::Quoted(work / "data");
    ASSERT_EQ(Curbside("", "prefs set FirstTime int 1" + data).status, 0);
    const std::filesystem::path recorded = work / "menu.cbr";
    const ::test::ShellOutcome record =
        Curbside(kRecordedIn, "play --headless --scene MainMenu --frames 300 --record " + ::test::Quoted(recorded) + data);
    ASSERT_EQ(record.status, 0) << record.out;
    engine::RunRecording run = ReadRun(recorded);
    run.events.insert(run.events.end(), taps.begin(), taps.end());
    std::stable_sort(run.events.begin(), run.events.end(),
                     [](const TapeEvent& a, const TapeEvent& b) { return a.frame < b.frame; });
    const std::filesystem::path claimed = work / "claimed.cbr";
    const auto writeClaimed = [&] { std::ofstream(claimed, std::ios::binary) << run.Write(); };
    writeClaimed();

    // Played where it was recorded, the taps claim the reward; what it ends with is the run's own.
    const std::filesystem::path lines = work / "lines.log";
    const ::test::ShellOutcome home =
        Curbside(kRecordedIn, "replay --headless " + ::test::Quoted(claimed) + " --digested-log " + ::test::Quoted(lines));
    ASSERT_EQ(home.status, 0) << home.out;
    std::ifstream linesIn(lines);
    const std::string log((std::istreambuf_iterator<char>(linesIn)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("The button id = 0"), std::string::npos) << log;
    run.storeDigest = ::test::WordAfter(home.out, "[replay] store digest ");
    run.logDigest = ::test::WordAfter(home.out, "[replay] log digest ");
    ASSERT_FALSE(run.storeDigest.empty() || run.logDigest.empty()) << home.out;
    writeClaimed();

    const ::test::ShellOutcome away = Curbside(kReplayedIn, "replay --headless --check " + ::test::Quoted(claimed));
    EXPECT_EQ(away.status, 0) << away.out;
    EXPECT_NE(away.out.find("[replay] the replay ended as the recorded run did"), std::string::npos) << away.out;
}

}  // namespace
}  // namespace game

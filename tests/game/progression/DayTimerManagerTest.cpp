// The day clock: its display, the roll-over into the next day, and the catch-up over the time
// the game was closed.
#include "engine/app/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/progression/DayTimerManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace engine;

namespace game {
namespace {

// Tests drive a DayTimerManager through a wall clock the test sets by hand and a preference store
// it fills beforehand. Saved values go into the store first, then a scene is built and one
// zero-length frame lets the clock load them and catch up; the two labels and the store are then
// read back. Two kinds of time stay apart: `now` moves only when a test changes it and decides the
// catch-up, while engine frames advance the running clock. One second of either is one shown
// minute, so a day lasts 1440 seconds.
constexpr std::int64_t kSavedAt = 1'767'000'000'000;  // ms since 1970

class DayTimerManagerTest : public ::test::EngineFixture {
protected:
    // Declared before the scope below, which refers to it: members are built in this order and
    // destroyed in reverse, so the scope ends while its clock still exists.
    WallClock wallClock;
    WallClock::Scope wallClockInstalled{wallClock};
    std::int64_t now = kSavedAt;
    DayTimerManager* clock = nullptr;
    TextLabel* day = nullptr;
    TextLabel* time = nullptr;

    // The source reads `now` through `this` on each call, so a test moves the wall clock by
    // assigning to `now`, with nothing to install again.
    DayTimerManagerTest() { WallClock::SetSource([this] { return now; }); }

    void Build() {
        Scene& scene = engine.scenes().CreateEmptyScene("Trash");
        scene.BeginConstruction();
        day = &scene.CreateObject("Day").AddComponent<TextLabel>();
        time = &scene.CreateObject("Time").AddComponent<TextLabel>();
        clock = &scene.CreateObject("DayTimer").AddComponent<DayTimerManager>();
        clock->dayText = day;
        clock->timerText = time;
        scene.EndConstruction();
        // A zero-length frame lets the clock load and fill its labels without adding play time, so
        // the expected texts need no allowance for a frame.
        engine.Frame(0);
    }
    // What a save at `kSavedAt` leaves in the store.
    void Saved(int currentDay, float elapsed) {
        store->SetInt(keys::TimerStarted, 1);
        store->SetInt(keys::CurrentDay, currentDay);
        store->SetFloat(keys::ElapsedTime, elapsed);
        store->SetString(keys::LastSavedTime, DayTimerManager::ToBinaryText(kSavedAt));
    }
};

TEST_F(DayTimerManagerTest, SavedStampIsALocalBinaryDateTime) {
    // 2026-01-01 00:00:00 UTC: 639'028'224'000'000'000 ticks since 0001-01-01, bit 63 set.
    const std::string text = DayTimerManager::ToBinaryText(1'767'225'600'000);
    // One millisecond is 10,000 ticks. Setting bit 63 makes the signed value negative, so the
    // expected text starts with a minus sign.
    EXPECT_EQ(text, std::to_string(static_cast<std::int64_t>(639'028'224'000'000'000ULL | (1ULL << 63))));
    std::int64_t back = 0;
    ASSERT_TRUE(DayTimerManager::FromBinaryText(text, back));
    EXPECT_EQ(back, 1'767'225'600'000);
    EXPECT_FALSE(DayTimerManager::FromBinaryText("yesterday", back));
}

TEST_F(DayTimerManagerTest, StartedClockCatchesUpTheTimeSinceTheLastSave) {
    struct Case { int day; float elapsed; std::int64_t awaySeconds; const char* dayText; const char* timeText; };
    // First case: 1000 + 3000 = 4000 seconds, which is two days of 1440 and 1120 left over, so day
    // 3 becomes 5 and 1120 minutes read 18:40. The last case has the wall clock 40 seconds behind
    // the save; the difference is subtracted, 100 - 40 = 60, and not dropped.
    for (auto c : {Case{3, 1000, 3000, "Day: 05", "18:40"}, {1, 0, 425, "Day: 01", "07:05"},
                   {123, 10, 0, "Day: 123", "00:10"}, {2, 100, -40, "Day: 02", "01:00"}}) {
        Saved(c.day, c.elapsed);
        now = kSavedAt + c.awaySeconds * 1000;
        Build();
        EXPECT_EQ(day->text, c.dayText) << c.awaySeconds;
        EXPECT_EQ(time->text, c.timeText) << c.awaySeconds;
    }
}

// Restored numbers no player could reach are kept in range, each with one warning naming the key,
// and the clock still shows a day and a time and runs on.
TEST_F(DayTimerManagerTest, RestoredNumbersOutOfRangeAreBoundedWithAWarning) {
    struct Case {
        const char* name;
        int day;
        float elapsed;
        const char* stamp;  // "LastSavedTime" when not the save moment
        const char* key;
        const char* dayText;
        const char* timeText;
    };
    const int top = std::numeric_limits<int>::max();
    for (auto c : {Case{"last day", top, 100, nullptr, "\"CurrentDay\"", "Day: 10000000", "01:40"},
                   {"day below 1", -7, 100, nullptr, "\"CurrentDay\"", "Day: 01", "01:40"},
                   {"huge time", 3, 3e38f, nullptr, "\"ElapsedTime\"", "Day: 04", "00:00"},
                   {"stamp at year 1", 3, 100, "0", "\"LastSavedTime\"", "Day: 03", "01:40"},
                   {"stamp far ahead", 3, 100, "-8000000000000000000", "\"LastSavedTime\"", "Day: 03", "01:40"}}) {
        store->DeleteAll();
        Saved(c.day, c.elapsed);
        if (c.stamp) store->SetString(keys::LastSavedTime, c.stamp);
        // The capture has to exist before Build, since the warnings come while the saved values
        // are loaded. A count of one also shows that the values left in range raise none.
        LogCapture capture;
        Build();
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << c.name;
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, c.key)) << c.name;
        EXPECT_EQ(day->text, c.dayText) << c.name;
        EXPECT_EQ(time->text, c.timeText) << c.name;
        engine.RunFrames(60);
        EXPECT_GE(clock->CurrentDay(), 1) << c.name;
        EXPECT_TRUE(std::isfinite(clock->ElapsedTime())) << c.name;
    }
}

TEST_F(DayTimerManagerTest, AClockNotStartedStandsStillUntilTheButton) {
    Saved(4, 600);
    // Only the started flag goes; day 4 and 600 seconds stay in the store, yet the labels show a
    // fresh clock until the button is pressed.
    store->DeleteKey(keys::TimerStarted);
    Build();
    engine.RunFrames(120);
    EXPECT_EQ(day->text, "Day: 01");
    EXPECT_EQ(time->text, "00:00");

    // A minute passes on the wall clock before the button, so the catch-up gives 600 + 60 = 660
    // seconds, or 11:00. A second catch-up after the next minute would read 12:00.
    now += 60'000;
    clock->StartTimerFromButton();
    EXPECT_EQ(store->GetInt(keys::TimerStarted), 1);
    EXPECT_EQ(day->text, "Day: 04");
    EXPECT_EQ(time->text, "11:00");
    now += 60'000;
    clock->StartTimerFromButton();  // already running: no second catch-up
    EXPECT_EQ(time->text, "11:00");
}

TEST_F(DayTimerManagerTest, FramesRollIntoTheNextDayAndPauseSaves) {
    // Half a second short of 1440, so the single half-second frame below lands exactly on the
    // day's end.
    Saved(1, 1439.5f);
    Build();
    engine.Frame(0.5f);
    EXPECT_EQ(day->text, "Day: 02");
    EXPECT_EQ(time->text, "00:00");

    // Moves the wall clock off the moment of the save, so the stamp read back can match `now` only
    // if the pause wrote a new one.
    now += 5000;
    clock->OnApplicationPause(true);
    EXPECT_EQ(store->GetInt(keys::CurrentDay), 2);
    EXPECT_NEAR(store->GetFloat(keys::ElapsedTime), 0, 0.01f);
    std::int64_t stamp = 0;
    ASSERT_TRUE(DayTimerManager::FromBinaryText(store->GetString(keys::LastSavedTime), stamp));
    EXPECT_EQ(stamp, now);
}

}  // namespace
}  // namespace game

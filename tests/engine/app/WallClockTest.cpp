/*
 * Checks how moments turn into local dates and back, under the device's time zone, a fixed zone
 * and a replaced time source. The fixture installs a WallClock for the static calls, and each zone
 * test sets TZ before its first conversion. TZ, the fixed zone and the source all outlast a single
 * call, so they are put back once used.
 */
#include "engine/app/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <ctime>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Runs the test in a time zone of its choosing, then puts the process's back.
class WallClockTest : public ::testing::Test {
protected:
    void InZone(const char* zone) {
        setenv("TZ", zone, 1);
        // Changing TZ is not enough by itself: tzset makes the C library take up the new value.
        tzset();
    }
    ~WallClockTest() override {
        // A TZ that was never set is removed again, since an empty TZ is not the same as none.
        if (saved) setenv("TZ", saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    WallClock clock;
    WallClock::Scope clockInstalled{clock};
    // Read while the fixture is built, before a test can call InZone. It is kept as a copy because
    // setenv may invalidate the pointer getenv returned.
    std::optional<std::string> saved = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

}  // namespace

TEST_F(WallClockTest, SplitsAMomentIntoLocalDateAndTime) {
    InZone("UTC");
    struct Case {
        std::int64_t ms;
        int year, month, day, hour, minute, second, millisecond, dayOfWeek;
    };
    // Days of the week count from Sunday as 0, so Thursday 1 January 1970 gives 4. One millisecond
    // before that must round down to 23:59:59.999 of the day before, not towards zero.
    for (const auto& c : {Case{0, 1970, 1, 1, 0, 0, 0, 0, 4}, Case{-1, 1969, 12, 31, 23, 59, 59, 999, 3},
                          Case{1709210096789, 2024, 2, 29, 12, 34, 56, 789, 4}}) {
        const LocalDateTime t = WallClock::FromUnixMilliseconds(c.ms);
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond, t.dayOfWeek}),
                  (std::array{c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, c.dayOfWeek}))
            << c.ms;
        EXPECT_EQ(t.utcOffsetSeconds, 0);
        EXPECT_EQ(t.unixMilliseconds, c.ms);
    }
}

TEST_F(WallClockTest, FollowsTheDevicesTimeZone) {
    // TZ counts hours west of UTC, so "JST-9" lies nine hours east and the offset is positive.
    InZone("JST-9");
    const LocalDateTime t = WallClock::FromUnixMilliseconds(0);
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.utcOffsetSeconds, 9 * 3600);
}

// A replay keeps to the zone its run was recorded in, whatever the machine's TZ says, both ways:
// a moment to local fields and local fields back to the moment.
TEST_F(WallClockTest, AFixedZoneOverridesTheDevicesUntilItIsLifted) {
    InZone("JST-9");
    // Here the sign is that of utcOffsetSeconds, the reverse of TZ: ten hours behind UTC, moment 0
    // is 14:00 on 31 December 1969.
    WallClock::SetFixedZone(-10 * 3600);
    const LocalDateTime t = WallClock::FromUnixMilliseconds(0);
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.dayOfWeek}), (std::array{1969, 12, 31, 14, 3}));
    EXPECT_EQ(t.utcOffsetSeconds, -10 * 3600);
    EXPECT_EQ(WallClock::FromLocal(1969, 12, 31, 14, 0, 0).unixMilliseconds, 0);
    EXPECT_EQ(WallClock::UtcOffsetSecondsNow(), -10 * 3600);
    WallClock::SetFixedZone(std::nullopt);
    EXPECT_EQ(WallClock::FromUnixMilliseconds(0).hour, 9);
    EXPECT_EQ(WallClock::FromLocal(1970, 1, 1, 9, 0, 0).unixMilliseconds, 0);
}

TEST_F(WallClockTest, TestsSetTheTimeAndTheRealClockComesBack) {
    WallClock::SetSource([] { return std::int64_t(1234567); });
    EXPECT_EQ(WallClock::Now().unixMilliseconds, 1234567);
    // An empty source brings the system clock back. Its time keeps moving, so only a lower bound
    // on the year can be checked.
    WallClock::SetSource({});
    EXPECT_GT(WallClock::Now().year, 2020);
}

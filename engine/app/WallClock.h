#pragma once
// The device's local date and time, for the day clock's catch-up and the daily reward's
// cool-down. The clock in use is the installed one (WallClock::Scope: a run, a replay, a test
// that sets its own time), else a fallback on the device's.
#include "engine/core/Service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;         // 0 Sunday .. 6 Saturday
    int utcOffsetSeconds = 0;  // local time minus UTC
    // The same moment as milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t unixMilliseconds = 0;
};

class WallClock : public Service<WallClock> {
public:
    static std::unique_ptr<WallClock> MakeFallback() { return std::make_unique<WallClock>(); }

    static LocalDateTime Now();
    // The moment in the zone in force.
    static LocalDateTime FromUnixMilliseconds(std::int64_t unixMilliseconds);
    // The moment a local calendar date and clock time names (whole seconds), in the zone in
    // force; out-of-range fields roll over as the C library rolls them.
    static LocalDateTime FromLocal(int year, int month, int day, int hour, int minute, int second);

    // The zone in force is the device's (TZ), or a fixed offset from UTC while one is set: a
    // replay keeps to the zone its run was recorded in. nullopt goes back to the device's.
    static void SetFixedZone(std::optional<int> utcOffsetSeconds);
    // The zone in force's offset at this moment, read without the clock's tape.
    static int UtcOffsetSecondsNow();

    // Replaces the clock in use's time (tests); an empty function restores the device's.
    static void SetSource(std::function<std::int64_t()> unixMillisecondsNow);

private:
    std::int64_t SourceNow() const;

    std::function<std::int64_t()> source;  // empty: the device's clock
    std::optional<int> fixedZone;          // empty: the device's zone
    std::int64_t lastReplayed = 0;         // a replay's clock holds between recorded reads
};

}  // namespace engine

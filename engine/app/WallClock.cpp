/*
 * Reads the time as milliseconds since 1970 from the set source or the system clock, and breaks it
 * into local date fields. Now also goes through the tape: a recording stores each read and a
 * replay takes them back in order. All conversions end in FromUnixMilliseconds, which applies the
 * fixed zone if one is set and the device's otherwise.
 */
#include "engine/app/WallClock.h"

#include "engine/core/Bytes.h"
#include "engine/core/RunTape.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t WallClock::SourceNow() const { return source ? source() : SystemNow(); }

// A recorded run keeps every read, so its replay sees the same days pass whenever it runs.
LocalDateTime WallClock::Now() {
    WallClock& clock = Current();
    std::int64_t& lastReplayed = clock.lastReplayed;
    std::int64_t now = 0;
    if (RunTape::Replaying()) {
        const std::string recorded = RunTape::TakeNext(TapeChannel::WallClock).value_or(std::string());
        ByteReader in(recorded);
        // Only an entry of exactly one 64-bit number moves the clock. With the tape used up or the
        // entry malformed, the last replayed moment stands, which is 0 until a first good read.
        if (std::int64_t moment = 0; in.I64(moment) && in.AtEnd()) lastReplayed = moment;
        now = lastReplayed;
    } else {
        now = clock.SourceNow();
        if (RunTape::Recording()) {
            ByteWriter out;
            out.I64(now);
            RunTape::Record(TapeChannel::WallClock, out.Take());
        }
    }
    return FromUnixMilliseconds(now);
}

LocalDateTime WallClock::FromUnixMilliseconds(std::int64_t unixMilliseconds) {
    // Floor division, so moments before 1970 keep a millisecond part in 0..999.
    std::int64_t seconds = unixMilliseconds / 1000;
    int millisecond = int(unixMilliseconds % 1000);
    // For -1 ms the division gives 0 s and -1 ms, which becomes -1 s and 999 ms.
    if (millisecond < 0) millisecond += 1000, --seconds;
    std::tm local{};
    if (const std::optional<int> offset = Current().fixedZone) {
        // Adding the offset first makes the UTC breakdown read as local time: with 3600, the
        // moment 0 comes out as 01:00.
        const std::time_t shifted = std::time_t(seconds + *offset);
        gmtime_r(&shifted, &local);
        // gmtime_r reports an offset of zero, so the real one is put back for the result.
        local.tm_gmtoff = *offset;
    } else {
        const std::time_t time = std::time_t(seconds);
        localtime_r(&time, &local);
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            millisecond, local.tm_wday, int(local.tm_gmtoff), unixMilliseconds};
}

LocalDateTime WallClock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // timegm reads the fields as if they were UTC, so the offset comes off again: 01:00 at offset
    // 3600 is the moment 0.
    if (const std::optional<int> offset = Current().fixedZone)
        return FromUnixMilliseconds((std::int64_t(timegm(&local)) - *offset) * 1000);
    local.tm_isdst = -1;  // let the zone say whether summer time is in force
    return FromUnixMilliseconds(std::int64_t(std::mktime(&local)) * 1000);
}

void WallClock::SetFixedZone(std::optional<int> utcOffsetSeconds) { Current().fixedZone = utcOffsetSeconds; }

int WallClock::UtcOffsetSecondsNow() { return FromUnixMilliseconds(Current().SourceNow()).utcOffsetSeconds; }

void WallClock::SetSource(std::function<std::int64_t()> unixMillisecondsNow) { Current().source = std::move(unixMillisecondsNow); }

}  // namespace engine

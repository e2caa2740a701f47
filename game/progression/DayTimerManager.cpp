/*
 * Turns passing time into a day number and a position within that day. Each frame adds to
 * elapsedTime, CheckDayUpdate moves whole days out of it into currentDay, and UpdateUI prints
 * both. Between runs the state lives in PrefStore: SaveData writes it together with a wall-clock
 * stamp, and LoadData reads it back and adds the gap since that stamp. Frames, pauses and quits
 * have no effect until timerStarted is set, by the stored flag in Start or by the button.
 */
#include "game/progression/DayTimerManager.h"

#include "engine/app/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "engine/data/RestoredPrefs.h"
#include "engine/data/StringTable.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game {
namespace {

// Restored numbers are kept to what a player could reach: ten years away from the game is the most
// offline time counted, and the day number stops where that much play would take it.
constexpr double kMaxOfflineSeconds = 10 * 366 * 86400.0;
constexpr int kMaxDay = 10'000'000;

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;  // 0001-01-01 to 1970-01-01
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

// At least two digits, the sign in front: -5 shows as "-05".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

}  // namespace

// Bit 63 is the sign bit, so the text of a present-day moment is a negative number: 0 ms gives
// -8602016068854775808.
std::string DayTimerManager::ToBinaryText(std::int64_t unixMilliseconds) {
    const auto ticks = static_cast<std::uint64_t>(unixMilliseconds * kTicksPerMillisecond + kTicksAt1970);
    return std::to_string(static_cast<std::int64_t>((ticks & kTicksMask) | kLocalKind));
}

bool DayTimerManager::FromBinaryText(const std::string& text, std::int64_t& unixMilliseconds) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be one number. Empty text or a trailing character fails, and
    // unixMilliseconds is then left untouched.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    // Masking drops the two top bits, so the local-time mark does not end up in the tick count.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask);
    unixMilliseconds = (ticks - kTicksAt1970) / kTicksPerMillisecond;
    return true;
}

void DayTimerManager::OnCreate() { Game_Controller::Instance().dayTimerManager = this; }

void DayTimerManager::Start() {
    timerStarted = engine::PrefStore::Current().GetInt(keys::TimerStarted, 0) == 1;
    if (timerStarted)
        LoadData();
    else
        UpdateUI();
}

void DayTimerManager::Update() {
    if (!timerStarted) return;
    elapsedTime += engine::Time::deltaTime();
    CheckDayUpdate();
    UpdateUI();
}

// Only the pause saves; coming back reads nothing, because stored time is added in LoadData alone.
void DayTimerManager::OnApplicationPause(bool paused) {
    if (paused && timerStarted) SaveData();
}

void DayTimerManager::OnApplicationQuit() {
    if (timerStarted) SaveData();
}

void DayTimerManager::StartTimerFromButton() {
    if (timerStarted) return;
    timerStarted = true;
    engine::PrefStore& store = engine::PrefStore::Current();
    // The flag is flushed at once, so the clock counts as started on the next run even if no
    // SaveData follows.
    store.SetInt(keys::TimerStarted, 1);
    store.Save();
    LoadData();
}

void DayTimerManager::SaveData() {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::CurrentDay, currentDay);
    store.SetFloat(keys::ElapsedTime, elapsedTime);
    store.SetString(keys::LastSavedTime, ToBinaryText(engine::WallClock::Now().unixMilliseconds));
    store.Save();
}

void DayTimerManager::LoadData() {
    engine::PrefStore& store = engine::PrefStore::Current();
    currentDay = engine::RestoreInt(keys::CurrentDay, 1, 1, kMaxDay);
    // The lower bound is negative because a clock set back can leave a saved time below zero.
    elapsedTime = engine::RestoreFloat(keys::ElapsedTime, 0, static_cast<float>(-kMaxOfflineSeconds), secondsPerDay);
    if (store.HasKey(keys::LastSavedTime)) {
        const std::string saved = store.GetString(keys::LastSavedTime);
        if (!FromBinaryText(saved, lastSavedTime)) {
            engine::Log::Warning("DayTimerManager: \"{}\" holds no time stamp ('{}'); no offline time added",
                                 keys::LastSavedTime, saved);
        } else {
            // A clock set back gives a negative gap; it is added as it is and takes no day away.
            const double gap = static_cast<double>(engine::WallClock::Now().unixMilliseconds - lastSavedTime) / 1000.0;
            // The limit holds in both directions, so a stamp far in the future is rejected like
            // one far in the past. The day and time restored above stay in force.
            if (std::abs(gap) > kMaxOfflineSeconds)
                engine::Log::Warning("\"{}\" holds '{}', {:.0f} days from now; no offline time added",
                                     keys::LastSavedTime, saved, gap / 86400);
            else
                elapsedTime = static_cast<float>(elapsedTime + gap);
        }
    }
    // The gap may span many days, so they are carried over before the first display.
    CheckDayUpdate();
    UpdateUI();
}

// Carries any number of whole days at once: day 4 with 3000 s becomes day 6 with 120 s, since 3000
// / 1440 rounds down to 2. A negative time returns early and has to count up through zero first.
// The sum is capped as a double before the cast, so it cannot overflow int.
void DayTimerManager::CheckDayUpdate() {
    if (!(elapsedTime >= secondsPerDay)) return;
    const double days = std::floor(static_cast<double>(elapsedTime) / secondsPerDay);
    currentDay = static_cast<int>(std::min<double>(static_cast<double>(currentDay) + days, kMaxDay));
    elapsedTime = std::fmod(elapsedTime, secondsPerDay);
}

void DayTimerManager::UpdateUI() {
    if (dayText) dayText->text = engine::FormatText("day_number", TwoDigits(currentDay));
    if (timerText) {
        // The minutes and seconds components of the time into the day, truncated like a time span.
        const auto wholeSeconds = static_cast<long long>(std::trunc(elapsedTime));
        // A day ends at 24 minutes, so the highest reading is 23:59. Both parts carry the sign of
        // a negative time: -65 s shows as "-01:-05".
        timerText->text = TwoDigits(static_cast<int>(wholeSeconds / 60 % 60)) + ":" +
                          TwoDigits(static_cast<int>(wholeSeconds % 60));
    }
}

}  // namespace game

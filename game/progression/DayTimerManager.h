#pragma once
// The in-game day clock on the HUD: a game day is 1440 real seconds. Once started it runs every
// frame and also catches up, on the next full start, the time that passed while the game was
// closed, measured from the wall-clock stamp of the last save.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class TextLabel;
}

namespace game {

class DayTimerManager final : public engine::Component {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    static constexpr float secondsPerDay = 1440;

    // Set in the scene.
    Ref<engine::TextLabel> dayText;    // "Day: 01"
    Ref<engine::TextLabel> timerText;  // minutes and seconds into the day, "07:05"

    // Bound to a button: starts the clock the first time it is pressed.
    void StartTimerFromButton();
    // Stores the day, the time into it and the wall-clock stamp, and flushes.
    void SaveData();

    // The stored form of a wall-clock moment: the decimal text of a local date-time's 64-bit
    // binary form (100 ns ticks since 0001-01-01 UTC in bits 0..61, bit 63 marking local time).
    static std::string ToBinaryText(std::int64_t unixMilliseconds);
    // Back to ms since 1970 UTC; false when the text is not such a number.
    static bool FromBinaryText(const std::string& text, std::int64_t& unixMilliseconds);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    int CurrentDay() const { return currentDay; }
    float ElapsedTime() const { return elapsedTime; }
    // Puts the clock at `elapsed` seconds into `day`, as a test starts one mid-day.
    void SetClock(int day, float elapsed) {
        currentDay = day;
        elapsedTime = elapsed;
    }

    static void Reflect();

private:
    void LoadData();
    void UpdateUI();
    void CheckDayUpdate();

    // Runtime.
    int currentDay = 1;
    float elapsedTime = 0;           // seconds into the current day; negative after a clock set back
    std::int64_t lastSavedTime = 0;  // the save moment read back, ms since 1970 UTC
    bool timerStarted = false;
};

}  // namespace game

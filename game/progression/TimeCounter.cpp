/*
 * Takes its length from the registry once, then runs down by frame time and rewrites the label
 * while time is left. Two flags turn the threshold tests into one-time events. Start has to come
 * before Update: with both times still 0, the first Update would fire both events.
 */
#include "game/progression/TimeCounter.h"

#include "engine/core/Time.h"
#include "engine/data/Reflection.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

void TimeCounter::Start() {
    totalTimeInSeconds = currentTime = Game_Controller::Instance().ref_Time;
}

void TimeCounter::Update() {
    if (currentTime > 0) {
        currentTime = std::max(currentTime - engine::Time::deltaTime(), 0.f);
        if (timeText) {
            // Both parts round down: 125.9 s shows 02:05, and the label already reads 00:00 during
            // the last second, before the end event fires.
            const int minutes = static_cast<int>(std::floor(currentTime / 60));
            const int seconds = static_cast<int>(std::floor(std::fmod(currentTime, 60.f)));
            timeText->text = fmt::format("{:02}:{:02}", minutes, seconds);
        }
    }
    // Both checks in the same frame, half time first: a zero-length countdown fires both at once.
    if (!halfTimeEventTriggered && currentTime <= totalTimeInSeconds / 2) {
        // The flag is set before the call, so a listener that leads back into Update cannot fire
        // the event again.
        halfTimeEventTriggered = true;
        onHalfTimeEvent.Invoke();
    }
    if (!endTimeEventTriggered && currentTime <= 0) {
        endTimeEventTriggered = true;
        onEndTimeEvent.Invoke();
    }
}

void TimeCounter::Reflect() {
    engine::Reflect<TimeCounter>("TimeCounter")
        .Field("timeText", &TimeCounter::timeText)
        .Field("onHalfTimeEvent", &TimeCounter::onHalfTimeEvent)
        .Field("onEndTimeEvent", &TimeCounter::onEndTimeEvent);
}

}  // namespace game

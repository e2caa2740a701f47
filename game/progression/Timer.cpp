/*
 * Registers the two label fields by name; the component has no per-frame work of its own.
 */
#include "game/progression/Timer.h"

#include "engine/data/Reflection.h"
#include "engine/ui/TextLabel.h"

namespace game {

void Timer::Reflect() {
    engine::Reflect<Timer>("Timer").Field("timerText", &Timer::timerText).Field("dayText", &Timer::dayText);
}

}  // namespace game

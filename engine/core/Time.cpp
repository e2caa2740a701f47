/*
 * Answers static time queries from the current engine's clock, reading whatever it holds at the
 * moment of the call.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

Clock& CurrentClock() { return Engine::Current().clock(); }

}  // namespace

float Time::deltaTime() {
    const Clock& clock = CurrentClock();
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}
float Time::unscaledDeltaTime() { return CurrentClock().unscaledDeltaTime; }
// Narrowed from double: past 131072 seconds a float moves in steps of 1/64 second, while
// timeAsDouble keeps the finer value.
float Time::time() { return static_cast<float>(CurrentClock().time); }
float Time::unscaledTime() { return static_cast<float>(CurrentClock().unscaledTime); }
double Time::timeAsDouble() { return CurrentClock().time; }
double Time::unscaledTimeAsDouble() { return CurrentClock().unscaledTime; }
float Time::timeScale() { return CurrentClock().timeScale; }
// Negative scales are stored as 0; there is no upper limit.
void Time::SetTimeScale(float scale) { CurrentClock().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return CurrentClock().frameCount; }
float Time::fixedDeltaTime() { return CurrentClock().fixedDeltaTime; }

}  // namespace engine

/*
 * Waits out the minimum time in a routine begun at Start, then destroys its own object.
 */
#include "sdk/loading/LoadingScreenTimer.h"

#include "engine/core/Engine.h"

namespace sdk {

void LoadingScreenTimer::Start() { StartRoutine(RemoveWhenShownLongEnough()); }

engine::Routine LoadingScreenTimer::RemoveWhenShownLongEnough() {
    co_await engine::WaitUnscaled(minimumSeconds);
    engine::Destroy(object());
}

}  // namespace sdk

#pragma once
// Running the game in a window, for `play` and `shot`.
#include "app/Commands.h"
#include "engine/app/WindowedRun.h"

namespace app {

// The game's session in a window of the asked (or the settings') size, sound through the audio
// device when `withSound`. Returns the exit status: 1 when there is no session, window or picture.
int RunInWindow(const PlayOptions& options, const engine::WindowedRunOptions& run, bool withSound);

}  // namespace app

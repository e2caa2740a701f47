#pragma once
// Running the game in a window, for `play` and `shot`.
#include "app/Commands.h"
#include "engine/app/WindowedRun.h"

#include <functional>

namespace app {

// Called once the session is open, to add a driver (the bot) to the window's frames.
using WindowDriver = std::function<void(engine::Engine& engine, engine::WindowedRunOptions& run)>;

// The game's session in a window of the asked (or the settings') size, sound through the audio
// device when `withSound`. Returns the exit status: 1 when there is no session, window or picture.
int RunInWindow(const PlayOptions& options, engine::WindowedRunOptions run, bool withSound,
                const WindowDriver& driver = {});

}  // namespace app

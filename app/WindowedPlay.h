#pragma once
// Running the game in a window, for `play` and `shot`.
#include "app/Commands.h"
#include "engine/app/WindowedRun.h"

#include <functional>

namespace app {

// Called once the session is open, to add a driver (the bot) to the window's frames.
using WindowDriver = std::function<void(engine::Engine& engine, engine::WindowedRunOptions& run)>;

// How a windowed run covers its window and whether it makes sound.
struct WindowExtras {
    bool sound = true;
    // A shown ad and the consent form as cards over the window (a replay of a headless run
    // goes without, as its run did).
    bool overlays = true;
};

// The game's session in a window of the asked (or the settings') size. Returns the exit status:
// 1 when there is no session, window or picture.
int RunInWindow(const PlayOptions& options, engine::WindowedRunOptions run, WindowExtras extras,
                const WindowDriver& driver = {});

}  // namespace app

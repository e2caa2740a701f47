#pragma once
// Browser build only: the game's frame loop runs as one long call, so at the end of each frame it
// hands control to the browser, which presents the canvas, delivers input and calls back on its
// next animation frame.

namespace engine {

void HandFrameToBrowser();

}  // namespace engine

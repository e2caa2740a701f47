#pragma once
// The screen the game draws on: its size, the display's modes, and switching between them.
#include "engine/app/Resolution.h"

#include <string>
#include <vector>

namespace engine {

class Screen {
public:
    // Pixels of the drawing area.
    static int width();
    static int height();

    // The display's modes, smallest first.
    static std::vector<Resolution> resolutions();
    // The display's current mode.
    static Resolution currentResolution();
    static bool fullScreen();
    // The built-in quality level ("Low", "Medium", "High") that suits the machine drawing the
    // window; empty headless.
    static std::string fittingQualityLevel();
    // A refresh rate of 0 takes the display's.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
};

}  // namespace engine

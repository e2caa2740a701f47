#pragma once
// How the loading-screen kit behaves (the build's settings, section "loading").
#include "engine/data/JsonRecord.h"

namespace sdk {

struct LoadingScreenSettings {
    // A loading screen stays at least this long (unscaled seconds), so it never just flickers.
    float minimumSeconds = 1.0f;
    // Its canvases draw at this order, above every canvas of the game.
    int sortingOrder = 10000;
};
CURBSIDE_RECORD(LoadingScreenSettings, minimumSeconds, sortingOrder);

}  // namespace sdk

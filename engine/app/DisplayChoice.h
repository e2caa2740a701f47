#pragma once
// The player's own display choice (full screen or a window, and where the window stood and how
// big it was), kept in a small file of the data dir beside the preference store, so a game-over
// wipe of the store does not forget it.
#include "engine/data/JsonRecord.h"

#include <filesystem>

namespace engine {

struct DisplayChoice {
    bool fullScreen = false;
    // The window as it was last left (out of full screen), in window units; 0 x 0: never kept.
    int width = 0;
    int height = 0;
    int display = 0;
    int x = 0;  // top-left corner on the desktop
    int y = 0;

    bool KeepsWindow() const { return width > 0 && height > 0; }

    // The defaults when the file is absent; one error line and the defaults when it is broken.
    static DisplayChoice Load(const std::filesystem::path& file);
    // False, after an error line, when it cannot be written.
    bool Save(const std::filesystem::path& file) const;
};
CURBSIDE_RECORD(DisplayChoice, fullScreen, width, height, display, x, y);

}  // namespace engine

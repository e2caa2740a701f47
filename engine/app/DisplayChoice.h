#pragma once
// The player's own display choice (full screen or a window), kept in a small file of the data dir
// beside the preference store, so a game-over wipe of the store does not forget it.
#include "engine/data/JsonRecord.h"

#include <filesystem>

namespace engine {

struct DisplayChoice {
    bool fullScreen = false;

    // The defaults when the file is absent; one error line and the defaults when it is broken.
    static DisplayChoice Load(const std::filesystem::path& file);
    // False, after an error line, when it cannot be written.
    bool Save(const std::filesystem::path& file) const;
};
CURBSIDE_RECORD(DisplayChoice, fullScreen);

}  // namespace engine

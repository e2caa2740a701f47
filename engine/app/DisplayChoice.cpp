/*
 * Keeps the display choice as JSON text in a file; Load looks for the file first, so an absent one
 * logs no error.
 */
#include "engine/app/DisplayChoice.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/TextFile.h"

#include <system_error>

namespace engine {

DisplayChoice DisplayChoice::Load(const std::filesystem::path& file) {
    // With an error code exists does not throw, and a failed check counts as absent.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    std::string text, whyNot;
    if (!ReadTextFile(file, text, whyNot)) {
        Log::Error("Display choice not read from {}: {}", file.string(), whyNot);
        return {};
    }
    return FromJson(text, DisplayChoice{}, file.string());
}

bool DisplayChoice::Save(const std::filesystem::path& file) const { return WritePrivateFile(file, ToJson(*this)); }

}  // namespace engine

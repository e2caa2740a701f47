#pragma once
// What a run ended with, in two short digests: the store (over its `prefs dump` lines) and the
// game's log (every line from the store's opening to its closing). The data dir's path is
// written as "<data dir>" in the log's lines first, so a replay in a folder of its own reads the
// same. The bot's milestones are its own output, not the game's log, and are not in it.
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {

class RunDigests {
public:
    // Starts listening to the log. With `linesFile`, the lines the log digest covers also go
    // there, as digested: when a replay ends differently, a diff of two such files shows where.
    explicit RunDigests(std::filesystem::path dataDir, std::optional<std::filesystem::path> linesFile = std::nullopt);

    // Stops listening and takes both digests.
    void Finish(const engine::PrefStore& store);

    const std::string& store() const { return storeDigest; }
    const std::string& log() const { return logDigest; }

private:
    std::filesystem::path dataDir;
    // Lines may name the dir as given or in full.
    std::string absoluteDir;
    std::optional<std::filesystem::path> linesFile;
    std::unique_ptr<engine::LogCapture> capture = std::make_unique<engine::LogCapture>();
    std::string storeDigest;
    std::string logDigest;
};

}  // namespace app

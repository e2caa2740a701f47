#pragma once
// `--record FILE` of play and autoplay: the run the options open goes into FILE (engine's
// RunRecording): the version, the settings, seed and first scene, the data dir as the run found
// it, the tape of everything from outside, and the digests it ended with. The file holds the
// player's save, so it is written owner-only.
#include "app/Commands.h"
#include "app/RunDigests.h"
#include "engine/app/RunRecording.h"
#include "engine/core/RunTape.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {

class RunRecorder {
public:
    RunRecorder(std::filesystem::path file, std::string command, bool windowed);

    // Hooks the recording into the run `options` will open.
    void Attach(PlayOptions& options);
    // After the run has closed: writes the file. False, after an error line, when there was no
    // run to write or the file could not be written.
    bool Write();

private:
    void Snapshot(const std::filesystem::path& dataDir, const engine::PrefStore& store);
    void Finish(const engine::PrefStore& store);

    std::filesystem::path file;
    std::optional<std::filesystem::path> linesFile;
    engine::RunRecording recording;
    std::unique_ptr<RunDigests> digests;
    bool finished = false;
    // The tape the run records on, in use for as long as the recorder lives.
    engine::RunTape tape;
    engine::RunTape::Scope tapeInstalled{tape};
};

}  // namespace app

/*
 * Declares the play subcommand and runs it. Parsing fills one shared PlayOptions, and the callback
 * hands it to RecordPlay, which wraps the run in a recorder when a recording file was named.
 * RunPlay then chooses between the windowed and the headless game.
 */
#include "app/ArgumentChecks.h"
#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/RunRecorder.h"

#include <memory>

namespace app {
namespace {

// The headless session is destroyed on return, so its store has been saved and its closing
// callback has run before the caller goes on.
int RunPlay(const PlayOptions& options) {
    if (!options.headless) return RunWindowed(options);
    std::unique_ptr<GameSession> session = GameSession::Open(options);
    return session ? session->RunHeadless(options.frames) : 1;
}

int RecordPlay(PlayOptions options) {
    if (!options.recordFile) return RunPlay(options);
    RunRecorder recorder(*options.recordFile, "play", !options.headless);
    // Must precede RunPlay, which reads the options as they stand when the session opens.
    recorder.Attach(options);
    const int status = RunPlay(options);
    // A recording that cannot be written fails the command even when the game ended well.
    return recorder.Write() ? status : 1;
}

}  // namespace

void AddPlayCommand(CLI::App& cli, int& exitCode) {
    // Parsing happens after this function has returned, so the options live on the heap and the
    // callback's copies of the pointers keep them alive. exitCode is held by reference and must
    // outlive the parse.
    auto options = std::make_shared<PlayOptions>();
    auto window = std::make_shared<std::string>();
    CLI::App* play = cli.add_subcommand("play", "Play the game (the command when none is named)");
    play->add_flag("--headless", options->headless, "Run without window or audio device, at a fixed 1/60 s per frame");
    play->add_option("--frames", options->frames, "Quit after N frames, through the normal quit path")
        ->check(CountFrom(0));
    play->add_option("--scene", options->scene, "Start in this scene instead of build index 0");
    play->add_option("--data-dir", options->dataDir, "Folder of the preference store")->check(NotEmpty());
    play->add_option("--settings", options->settingsFile, "Settings file instead of the assets' config/settings.json");
    play->add_option("--assets", options->assetsDir, "Assets folder (scenes/, resources/, config/)");
    play->add_option("--seed", options->seed, "Seed of the random source");
    play->add_option("--locale", options->locale,
                     "Language of the game's texts: en (the default), pseudo, or a table in config/strings");
    play->add_option("--window", *window, "Window size WxH")->check(WindowSize());
    CLI::Option* record = play->add_option("--record", options->recordFile, "Record the run into this file (curbside replay plays it)")
        ->check(NotEmpty());
    // Given without --record, this option is a parse error and the game never starts.
    play->add_option("--digested-log", options->digestedLogFile, "Write the log lines the log digest covers into this file" " (with --record)")
        ->check(NotEmpty())
        ->needs(record);
    play->callback([options, window, &exitCode] {
        // Without --window both sizes stay 0, which stands for the size in the settings.
        if (!window->empty()) ParseWindowSize(*window, options->windowWidth, options->windowHeight);
        exitCode = RecordPlay(*options);
    });
}

}  // namespace app

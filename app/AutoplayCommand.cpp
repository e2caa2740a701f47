// `curbside autoplay`: the bot plays the trash mode (or the shop mode's square) from wherever the data dir left off; with
// --from-start it comes in through the first scene and the menus and leaves through them.
#include "app/ArgumentChecks.h"
#include "app/AutoplayBot.h"
#include "app/AutoplayMenus.h"
#include "app/Commands.h"
#include "app/FrameTimes.h"
#include "app/GameSession.h"
#include "app/RunRecorder.h"
#include "app/WindowedPlay.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

namespace app {
namespace {

struct AutoplayOptions {
    PlayOptions play;
    std::string mode = "trash";
    int levels = 1;
    DoorsMode doors = DoorsMode::Deal;
    double maxSeconds = 1800;  // game time
    bool fromStart = false;
    bool fast = false;         // in a window: as fast as the machine draws, not in real time
};

// The street bot alone, or the menus around it; exit status 0 only when all of it was done.
struct Driver {
    Driver(engine::Engine& loop, const AutoplayOptions& options) : street(loop, options.levels, options.doors) {
        if (options.mode == "weed") street.PlayTheShop();
        if (options.fromStart)
            menus.emplace(loop, street, options.mode == "weed" ? AutoplayMenus::Mode::Shop : AutoplayMenus::Mode::Trash);
    }
    void FeedInput() {
        if (menus) menus->FeedInput();
        else street.FeedInput();
    }
    bool Done() const { return street.Finished() && (!menus || menus->Finished()); }

    AutoplayBot street;
    std::optional<AutoplayMenus> menus;
};

void PrintSummary(const AutoplayBot& bot, const AutoplayOptions& options) {
    if (options.mode == "weed") return bot.Shop().PrintSummary();
    fmt::print("[bot] summary: {} of {} levels finished in {:.1f} s of game time\n", bot.LevelsDone(), options.levels,
               bot.SecondsPlayed());
}

int RunHeadless(const AutoplayOptions& options) {
    std::unique_ptr<GameSession> session = GameSession::Open(options.play);
    if (!session) return 1;
    engine::Engine& loop = session->engine();
    Driver driver(loop, options);
    const int maxFrames = static_cast<int>(options.maxSeconds / engine::Engine::kHeadlessFrameTime);
    // Through the menus the run ends when the exit screen's Yes has quit the game.
    const auto running = [&] { return options.fromStart ? !loop.HasQuit() : !driver.Done(); };
    FrameTimes times(loop);
    for (int frame = 0; frame < maxFrames && running() && !loop.HasQuit(); ++frame) {
        engine::InputFeed::BeginFrame();
        driver.FeedInput();
        times.Time([&] { loop.Frame(engine::Engine::kHeadlessFrameTime); });
    }
    if (!loop.HasQuit()) {
        loop.RequestQuit();
        loop.Frame(engine::Engine::kHeadlessFrameTime);
    }
    PrintSummary(driver.street, options);
    times.PrintLine("[bot] frame times: ");
    return driver.Done() ? 0 : 1;
}

// Watching the bot is the demo: the same bot, fed between the window's events and the frame.
int RunWindowedBot(const AutoplayOptions& options) {
    std::shared_ptr<Driver> bot;
    engine::WindowedRunOptions run;
    run.fixedFrameTime = true;  // the bot's timing is in frames
    // A demo is watched: each of those frames takes its own time, unless asked to hurry.
    run.realTime = !options.fast;
    const int status = RunInWindow(options.play, run, {}, [&](engine::Engine& loop, engine::WindowedRunOptions& frames) {
        bot = std::make_shared<Driver>(loop, options);
        frames.frames = static_cast<int>(options.maxSeconds / engine::Engine::kHeadlessFrameTime);
        frames.beforeEngineFrame = [&loop, weak = std::weak_ptr<Driver>(bot)] {
            auto driver = weak.lock();
            if (!driver) return;
            if (driver->Done()) loop.RequestQuit();
            else driver->FeedInput();
        };
    });
    if (!bot) return status == 0 ? 1 : status;
    PrintSummary(bot->street, options);
    return bot->Done() ? 0 : 1;
}

int RunAutoplay(const AutoplayOptions& options) {
    if (options.mode != "trash" && options.mode != "weed") {
        engine::Log::Error("The bot plays the trash or the weed mode; '{}' is neither", options.mode);
        return 1;
    }
    return options.play.headless ? RunHeadless(options) : RunWindowedBot(options);
}

int StartAutoplay(AutoplayOptions options) {
    // Without --from-start the bot goes straight into the street, as the data dir left it.
    if (!options.fromStart) options.play.scene = options.mode == "weed" ? "Weed" : "Trash";
    if (!options.play.recordFile) return RunAutoplay(options);
    // The bot plays through the input path, so its run replays without it.
    RunRecorder recorder(*options.play.recordFile, "autoplay", !options.play.headless);
    recorder.Attach(options.play);
    const int status = RunAutoplay(options);
    return recorder.Write() ? status : 1;
}

}  // namespace

void AddAutoplayCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<AutoplayOptions>();
    CLI::App* autoplay = cli.add_subcommand("autoplay", "The bot plays the game through the same inputs as a person");
    autoplay->add_option("--mode", options->mode, "trash or weed");
    autoplay->add_option("--levels", options->levels, "Levels to finish")->check(CountFrom(1));
    autoplay->add_option_function<std::string>(
        "--doors",
        [options](const std::string& text) {
            if (!ParseDoorsMode(text, options->doors)) throw CLI::ValidationError("--doors", "deal, timeout, leave or none");
        },
        "At each level's owner door: deal (default), timeout, leave or none");
    autoplay->add_flag("--headless", options->play.headless, "Run without window or audio device (always as fast as possible)");
    autoplay->add_flag("--fast", options->fast, "In a window, play as fast as possible instead of in real time");
    autoplay->add_option_function<std::string>(
        "--window", [options](const std::string& text) {
            ParseWindowSize(text, options->play.windowWidth, options->play.windowHeight);
        }, "Window size WxH")->check(WindowSize());
    autoplay->add_option("--data-dir", options->play.dataDir, "Folder of the preference store")->check(NotEmpty());
    autoplay->add_option("--settings", options->play.settingsFile, "Settings file instead of the assets' config/settings.json");
    autoplay->add_option("--assets", options->play.assetsDir, "Assets folder (scenes/, resources/, config/)");
    autoplay->add_option("--seed", options->play.seed, "Seed of the random source");
    CLI::Option* record = autoplay->add_option("--record", options->play.recordFile, "Record the run into this file (curbside replay plays it)")
        ->check(NotEmpty());
    autoplay->add_option("--digested-log", options->play.digestedLogFile, "Write the log lines the log digest covers into this file" " (with --record)")
        ->check(NotEmpty())
        ->needs(record);
    autoplay->add_option("--max-seconds", options->maxSeconds, "Give up after this much game time")->check(GameSeconds());
    autoplay->add_flag("--from-start", options->fromStart,
                       "Begin at the first scene and go through the menus into the mode, then home and out");
    autoplay->callback([options, &exitCode] { exitCode = StartAutoplay(*options); });
}

}  // namespace app

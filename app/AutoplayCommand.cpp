// `curbside autoplay`: the bot plays the trash mode from wherever the data dir left off.
#include "app/AutoplayBot.h"
#include "app/Commands.h"
#include "app/GameSession.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"

#include <fmt/format.h>

#include <memory>

namespace app {
namespace {

struct AutoplayOptions {
    PlayOptions play;
    std::string mode = "trash";
    int levels = 1;
    double maxSeconds = 1800;  // game time
};

int RunAutoplay(const AutoplayOptions& options) {
    if (options.mode != "trash") {
        engine::Log::Error("The bot plays the trash mode only; '{}' is not built yet", options.mode);
        return 1;
    }
    std::unique_ptr<GameSession> session = GameSession::Open(options.play);
    if (!session) return 1;
    engine::Engine& loop = session->engine();
    AutoplayBot bot(loop, options.levels);
    const int maxFrames = static_cast<int>(options.maxSeconds / engine::Engine::kHeadlessFrameTime);
    int frame = 0;
    for (; frame < maxFrames && !bot.Finished() && !loop.HasQuit(); ++frame) {
        bot.BeforeFrame();
        loop.Frame(engine::Engine::kHeadlessFrameTime);
    }
    loop.RequestQuit();
    loop.Frame(engine::Engine::kHeadlessFrameTime);
    const double seconds = frame * engine::Engine::kHeadlessFrameTime;
    fmt::print("[bot] summary: {} of {} levels finished in {:.1f} s of game time; coins {}\n", bot.LevelsDone(),
               options.levels, seconds, engine::PrefStore::Current().GetInt("CurrentCoins"));
    return bot.Finished() ? 0 : 1;
}

}  // namespace

void AddAutoplayCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<AutoplayOptions>();
    options->play.headless = true;
    CLI::App* autoplay = cli.add_subcommand("autoplay", "The bot plays the game through the same inputs as a person");
    autoplay->add_option("--mode", options->mode, "trash (weed is not built yet)");
    autoplay->add_option("--levels", options->levels, "Levels to finish")->check(CLI::PositiveNumber);
    autoplay->add_flag("--headless", options->play.headless, "Run without window or audio device (the only way yet)");
    autoplay->add_option("--data-dir", options->play.dataDir, "Folder of the preference store");
    autoplay->add_option("--assets", options->play.assetsDir, "Assets folder (scenes/, resources/, config/)");
    autoplay->add_option("--seed", options->play.seed, "Seed of the random source");
    autoplay->add_option("--max-seconds", options->maxSeconds, "Give up after this much game time");
    autoplay->callback([options, &exitCode] {
        options->play.headless = true;
        exitCode = RunAutoplay(*options);
    });
}

}  // namespace app

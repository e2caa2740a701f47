// `curbside shot`: a scene rendered in a window for N frames of 1/60 s, the last one written as a
// PNG of the window's size. The game cannot resize the window meanwhile, and no sound device opens.
#include "app/ArgumentChecks.h"
#include "app/WindowedPlay.h"

#include <memory>
#include <string>

namespace app {
namespace {

struct ShotOptions {
    PlayOptions play;
    int frames = 10;
    std::string out;
    std::string window;
};

}  // namespace

void AddShotCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<ShotOptions>();
    CLI::App* shot = cli.add_subcommand("shot", "Render N frames of a scene in a window and write the last one as a PNG");
    shot->add_option("--scene", options->play.scene, "Scene to render")->required();
    shot->add_option("--frames", options->frames, "Frames to run before the picture (default 10)")->check(CountFrom(1));
    shot->add_option("--out", options->out, "PNG file to write")->required();
    shot->add_option("--window", options->window, "Window size WxH (default: the settings')")
        ->check(WindowSize());
    shot->add_option("--data-dir", options->play.dataDir, "Folder of the preference store")->check(NotEmpty());
    shot->add_option("--settings", options->play.settingsFile, "Settings file instead of the assets' config/settings.json");
    shot->add_option("--assets", options->play.assetsDir, "Assets folder (scenes/, resources/, config/)");
    shot->add_option("--seed", options->play.seed, "Seed of the random source");
    shot->add_option("--locale", options->play.locale,
                     "Language of the game's texts: en (the default), pseudo, or a table in config/strings");
    shot->callback([options, &exitCode] {
        if (!options->window.empty()) ParseWindowSize(options->window, options->play.windowWidth, options->play.windowHeight);
        engine::WindowedRunOptions run;
        run.frames = options->frames;
        run.screenshot = options->out;
        run.fixedFrameTime = true;
        run.fixedRenderScale = true;
        run.lockSize = true;
        exitCode = RunInWindow(options->play, run, {false, true});
    });
}

}  // namespace app

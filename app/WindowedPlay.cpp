#include "app/WindowedPlay.h"

#include "app/GameSession.h"
#include "engine/app/DisplayChoice.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/data/DataDir.h"
#include "engine/data/Settings.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/consent/ConsentFormOverlay.h"

#include <memory>
#include <optional>

namespace app {

int RunInWindow(const PlayOptions& options, engine::WindowedRunOptions run, WindowExtras extras,
                const WindowDriver& driver) {
    // Sound first: sources that play as the first scene is created need the device already.
    std::unique_ptr<engine::MixerAudioDevice> sound = extras.sound ? engine::MixerAudioDevice::Open() : nullptr;
    std::optional<engine::AudioDevice::Scope> soundInstalled;
    if (sound) soundInstalled.emplace(*sound);
    int status = 1;
    if (std::unique_ptr<GameSession> session = GameSession::Open(options)) {
        // A size asked for on the command line wins, then the window as the player left it.
        const engine::Settings& settings = engine::Settings::Current();
        const engine::DisplayChoice kept =
            run.displayChoiceFile.empty() ? engine::DisplayChoice{} : engine::DisplayChoice::Load(run.displayChoiceFile);
        const std::filesystem::path assetsDir = ResolveAssetsDir(options.assetsDir);
        engine::WindowOptions shape = GameWindow(settings.windowWidth(), settings.windowHeight(), assetsDir);
        if (options.windowWidth > 0 && options.windowHeight > 0) shape.width = options.windowWidth, shape.height = options.windowHeight;
        else if (kept.KeepsWindow()) shape.width = kept.width, shape.height = kept.height;
        if (kept.KeepsWindow()) shape.placement = engine::WindowPlacement{kept.display, kept.x, kept.y};
        if (std::unique_ptr<engine::Window> window = engine::Window::Open(shape)) {
            // A shown ad and the consent form cover the window; headless they answer by themselves.
            if (extras.overlays) {
                sdk::AdOverlay::Install();
                sdk::ConsentFormOverlay::Install();
            }
            engine::WindowedRun windowed(session->engine(), *window, assetsDir);
            if (driver) driver(session->engine(), run);
            status = windowed.Run(run) ? 0 : 1;
        }
    }
    return status;
}

int RunWindowed(const PlayOptions& options) {
    engine::WindowedRunOptions run;
    run.frames = options.frames.value_or(0);
    run.displayChoiceFile = engine::ResolveDataDir(options.dataDir) / "display.json";
    return RunInWindow(options, run, {});
}

}  // namespace app

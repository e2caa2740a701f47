#include "app/WindowedPlay.h"

#include "app/GameSession.h"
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
        const engine::Settings& settings = engine::Settings::Current();
        const int width = options.windowWidth > 0 ? options.windowWidth : settings.windowWidth();
        const int height = options.windowHeight > 0 ? options.windowHeight : settings.windowHeight();
        const std::filesystem::path assetsDir = ResolveAssetsDir(options.assetsDir);
        if (std::unique_ptr<engine::Window> window = engine::Window::Open(GameWindow(width, height, assetsDir))) {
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

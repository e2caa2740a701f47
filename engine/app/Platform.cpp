/*
 * Stands in for a display when no window is installed: the answers are constants, and a request
 * changes only the full-screen flag and the screen size passed to the input feed.
 */
#include "engine/app/Platform.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
std::unique_ptr<Platform> Platform::MakeFallback() { return std::make_unique<HeadlessPlatform>(); }

std::vector<Resolution> HeadlessPlatform::SupportedResolutions() const {
    return {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
}

Resolution HeadlessPlatform::CurrentResolution() const { return {1920, 1080, 60}; }

void HeadlessPlatform::SetResolution(const Resolution& resolution, bool fullScreen) {
    // Checked first, so a refused size leaves the full-screen flag unchanged too.
    if (resolution.width <= 0 || resolution.height <= 0) {
        Log::Warning("Resolution {}x{} ignored: not a size", resolution.width, resolution.height);
        return;
    }
    isFullScreen = fullScreen;
    InputFeed::SetScreenSize(Vector2(resolution.width, resolution.height));
}

void HeadlessPlatform::OpenPage(const std::string& address) { Log::Info("Page not opened in a headless run: {}", address); }

}  // namespace engine

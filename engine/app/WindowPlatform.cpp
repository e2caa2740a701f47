/*
 * Forwards display queries and resolution changes to the window, and handles the two requests that
 * depend on the build: opening a page and choosing a quality level. In a browser build both go to
 * browser helpers; elsewhere a page opens through a child process and the level starts from the
 * OpenGL renderer's name. Both builds pass that name and the usable cores to the same
 * FitQualityLevel.
 */
#include "engine/app/WindowPlatform.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserDevice.h"
#endif

#include "engine/app/QualityFit.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"

#include <GL/glew.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>
#include <tuple>

extern char** environ;

namespace engine {

WindowPlatform::WindowPlatform(Window& target) : window(target) {}

std::vector<Resolution> WindowPlatform::SupportedResolutions() const {
    auto modes = window.SupportedResolutions();
    // Width decides first, then height, then refresh rate: 1280x720 at 60 Hz comes before 1280x720
    // at 144 Hz, and both before 1920x1080.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
    });
    return modes;
}

Resolution WindowPlatform::CurrentResolution() const { return window.DisplayResolution(); }

bool WindowPlatform::fullScreen() const { return window.fullScreen(); }

void WindowPlatform::SetResolution(const Resolution& resolution, bool fullScreen) {
    // A locked size drops the whole request, its full-screen part included, and the caller learns
    // of it only from the log.
    if (sizeLocked) {
        Log::Info("Resolution {}x{} not applied: the window size is fixed for this run", resolution.width, resolution.height);
        return;
    }
    window.SetResolution(resolution, fullScreen);
}

#ifdef __EMSCRIPTEN__
void WindowPlatform::OpenPage(const std::string& address) { OpenBrowserPage(address); }

std::string WindowPlatform::FittingQualityLevel() const { return FitQualityLevel(BrowserRendererName(), UsableCores()); }
#else
void WindowPlatform::OpenPage(const std::string& address) {
    // An argument vector, not a command line: nothing in the address is ever interpreted.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself. Leaving here also means no thread waits for a
    // child that was never started.
    if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning("Page '{}' not opened: xdg-open cannot be started", address);
        return;
    }
    // The opener hands over to the browser and exits; reap it off the frame loop.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string WindowPlatform::FittingQualityLevel() const {
    // glGetString gives null when it fails, as without a current context, so null becomes an empty
    // name below.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return FitQualityLevel(renderer ? renderer : "", UsableCores());
}
#endif

}  // namespace engine

#pragma once
// The desktop window with its OpenGL 3.3 core context. Nothing opens one unless asked: headless
// runs never construct a Window.
#include "engine/app/Resolution.h"
#include "engine/core/Math.h"
#include "engine/render/RgbaImage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

// Where a window stands: the display it is on and its top-left corner on the desktop.
struct WindowPlacement {
    int display = 0;
    int x = 0;
    int y = 0;
};

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Curbside";
    // A PNG the desktop shows for the window (task bar, switcher); none when empty or absent.
    std::filesystem::path icon;
    // Where the player left it last time; a place no display shows any more centres the window.
    std::optional<WindowPlacement> placement;
};

class Window {
public:
    // nullptr, with an error line, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window; }
    void* glContext() const { return context; }

    // The size in window units and the place of the window on the desktop, as the player left it.
    Vector2 size() const;
    WindowPlacement placement() const;
    // Drawable pixels (may differ from window units on high-density screens).
    Vector2 drawableSize() const;
    // The back buffer as it is now; call before Swap (the front buffer is undefined off-screen).
    RgbaImage ReadBackBuffer() const;
    void Swap();
    // Waits for the display between frames; off when the game sets its own frame rate.
    void SetVsync(bool on);
    // Hidden pointer with relative motion, for looking around.
    void SetMouseCaptured(bool captured);

    // Modes of the display the window is on, without repeats.
    std::vector<Resolution> SupportedResolutions() const;
    // The display's current mode.
    Resolution DisplayResolution() const;
    bool fullScreen() const;
    // A full-screen switch uses the display mode closest to the size asked for.
    void SetResolution(const Resolution& resolution, bool fullScreen);
    // Full screen at the desktop's own mode (no mode switch), or back to the window at the size it
    // had before.
    void SetFullScreenDesktop(bool fullScreen);

private:
    Window(SDL_Window* sdlWindow, void* glContext) : window(sdlWindow), context(glContext) {}
    // Kept while windowed, so leaving full screen gives the window its own size back.
    void RememberWindowedSize();
    void TakeNewSize();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    int windowedWidth = 0;
    int windowedHeight = 0;
};

}  // namespace engine

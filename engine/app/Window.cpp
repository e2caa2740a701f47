/*
 * Opens an SDL window with an OpenGL context and wraps its size, full-screen switches, display
 * modes and buffer swaps. Open builds in a fixed order (video subsystem, window, context, OpenGL
 * functions), undoes what it has built when a later step fails, and hands a Window out only when
 * all of them work; the destructor takes the same things down in reverse. Each change of size made
 * here is passed to the input state at once, so the rest of the frame sees it.
 */
#include "engine/app/Window.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserFrame.h"
#endif

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RgbaImage.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    // An assets folder without an icon (a test's, a mod's) just gets the desktop's default.
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) return;
    std::optional<RgbaImage> icon = LoadImage(file);  // says why when it cannot
    if (!icon || icon->empty()) return;
    // The surface borrows the image's pixels rather than copying them, so the icon must stay alive
    // until the surface is freed. A row is four bytes per pixel with no padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

// Centred on the display it was on unless its title bar would still be on that display.
SDL_Point Position(const std::optional<WindowPlacement>& placement, int width) {
    // A display number that no longer exists, as after unplugging a second screen, falls back to
    // display 0.
    const int display = placement && placement->display < SDL_GetNumVideoDisplays() ? std::max(placement->display, 0) : 0;
    SDL_Rect bounds;
    if (placement && SDL_GetDisplayBounds(display, &bounds) == 0) {
        // The probe is a point on the title bar, 8 units down and at most 50 in from the left: a
        // 1280-wide window is tested at x + 50, a 64-wide one at x + 32. A window partly off the
        // screen thus keeps its place as long as that point can still be seen.
        const SDL_Point titleBar{placement->x + std::min(width, 100) / 2, placement->y + 8};
        if (SDL_PointInRect(&titleBar, &bounds)) return {placement->x, placement->y};
    }
    return {int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)), int(SDL_WINDOWPOS_CENTERED_DISPLAY(display))};
}

}  // namespace

// Every failure path releases what was made before it, newest first, and ends with
// SDL_QuitSubSystem to balance the SDL_InitSubSystem at the top. A new step that can fail needs
// the same unwinding.
std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No window: the display cannot be opened ({})", SDL_GetError());
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    // SDL applies the GL attributes when it creates the window and the context, so all of them
    // have to be set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Stencil for outlines; at full render scale the scene is drawn straight into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A stored or requested size below 64, including zero or a negative one, is raised to 64.
    const int width = std::max(options.width, 64), height = std::max(options.height, 64);
    const SDL_Point at = Position(options.placement, width);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), at.x, at.y, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("No window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SetIcon(window, options.icon);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error("No OpenGL 3.3 core context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // glewInit looks functions up through the current context, so the context must be made current
    // first.
    SDL_GL_MakeCurrent(window, context);
    // Lets GLEW load entry points that a core context does not list in the old extension string.
    glewExperimental = GL_TRUE;
    if (GLenum status = glewInit(); status != GLEW_OK) {
        Log::Error("OpenGL functions cannot be loaded: {}", reinterpret_cast<const char*>(glewGetErrorString(status)));
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    glGetError();  // glewInit on a core context leaves a harmless GL_INVALID_ENUM behind
    return std::unique_ptr<Window>(new Window(window, context));
}

// The pointer is released first, then the context goes before the window it draws to. The
// subsystem is left last, matching the one SDL_InitSubSystem call in Open.
Window::~Window() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user also closes what SDL opened for itself (its desktop bus connection).
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

// Never less than 1 on either side, so callers can divide by the size even when SDL reports zero.
Vector2 Window::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

RgbaImage Window::ReadBackBuffer() const {
    Vector2 size = drawableSize();
    RgbaImage image{int(size.x), int(size.y), {}};
    image.rgba.resize(size_t(image.width) * image.height * 4);
    // Framebuffer 0 is the window itself. It stays bound for reading afterwards, and the pack
    // alignment stays at 1.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL returns the bottom row first, while the image is wanted with the top row first.
    FlipRows(image);
    return image;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
#ifdef __EMSCRIPTEN__
    // The browser shows the frame, and runs its events, only once the game hands control back.
    HandFrameToBrowser();
#endif
}

void Window::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::SetMouseCaptured(bool captured) { SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE); }

std::vector<Resolution> Window::SupportedResolutions() const {
    std::vector<Resolution> modes;
    // SDL gives a negative index when it cannot tell the display; the first one is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    for (int i = 0, count = SDL_GetNumDisplayModes(display); i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        Resolution resolution{mode.w, mode.h, mode.refresh_rate};
        // SDL can list one size and rate several times with different pixel formats, so a mode
        // already in the list is skipped.
        if (std::find(modes.begin(), modes.end(), resolution) == modes.end()) modes.push_back(resolution);
    }
    // Keeps the list from being empty: when SDL names no modes, the current one stands in, or the
    // window's own size if that cannot be read either.
    if (modes.empty()) modes.push_back(DisplayResolution());
    return modes;
}

Resolution Window::DisplayResolution() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode) != 0) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        return {width, height, 0};
    }
    return {mode.w, mode.h, mode.refresh_rate};
}

// Has to run before the switch to full screen. Once full screen it does nothing, so going from one
// full-screen mode to another keeps the earlier windowed size.
void Window::RememberWindowedSize() {
    if (!this->fullScreen()) SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
}

Vector2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {float(width), float(height)};
}

WindowPlacement Window::placement() const {
    WindowPlacement place{std::max(SDL_GetWindowDisplayIndex(window), 0)};
    SDL_GetWindowPosition(window, &place.x, &place.y);
    return place;
}

void Window::SetFullScreenDesktop(bool fullScreen) {
    // Taken before the flag changes; when leaving full screen the window still counts as full
    // screen here, so the remembered size survives to be restored below.
    RememberWindowedSize();
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Without a window manager to size it, a window leaving full screen keeps the desktop's size.
    if (!fullScreen && windowedWidth > 0) SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    TakeNewSize();
}

void Window::TakeNewSize() {
    // The UI lays out for the new size this frame, not when (or whether) a size event comes.
    InputFeed::SetScreenSize(drawableSize());
}

bool Window::fullScreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetResolution(const Resolution& resolution, bool fullScreen) {
    if (resolution.width <= 0 || resolution.height <= 0) {
        Log::Warning("Resolution {}x{} ignored: not a size", resolution.width, resolution.height);
        return;
    }
    if (fullScreen) {
        RememberWindowedSize();
        SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, resolution.width, resolution.height, resolution.refreshRate, nullptr};
        SDL_DisplayMode closest{};
        const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
        // If SDL finds no mode large enough, the window's display mode is left as it was and the
        // switch to full screen still goes ahead.
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) SDL_SetWindowDisplayMode(window, &closest);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
    } else {
        // Full screen is left first, so that the size set next applies to an ordinary window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, resolution.width, resolution.height);
    }
    TakeNewSize();
}

}  // namespace engine

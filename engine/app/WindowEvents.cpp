#include "engine/app/WindowEvents.h"

#include "engine/app/ImGuiLayer.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Our key for an SDL scan code; nullopt for keys the game does not use.
std::optional<Key> KeyForScancode(int scancode) {
    static constexpr std::array<std::pair<SDL_Scancode, Key>, static_cast<int>(Key::Count)> kKeys = {{
        {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_D, Key::D},         {SDL_SCANCODE_Q, Key::Q},          {SDL_SCANCODE_E, Key::E},
        {SDL_SCANCODE_F, Key::F},         {SDL_SCANCODE_R, Key::R},          {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_TAB, Key::Tab},     {SDL_SCANCODE_F1, Key::F1},        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},   {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_1, Key::Num1},      {SDL_SCANCODE_2, Key::Num2},       {SDL_SCANCODE_3, Key::Num3},
        {SDL_SCANCODE_4, Key::Num4},      {SDL_SCANCODE_5, Key::Num5},       {SDL_SCANCODE_AC_BACK, Key::Back},
    }};
    for (const auto& [code, key] : kKeys)
        if (code == scancode) return key;
    return std::nullopt;
}

// F11, or Alt+Enter as on most desktops.
bool IsFullScreenToggle(const SDL_Event& event) {
    const SDL_Scancode code = event.key.keysym.scancode;
    return code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0);
}

// SDL's window coordinates (origin top-left, y down) to the engine's (origin bottom-left, y up).
Vector2 FromWindowPoint(Vector2 point, Vector2 windowSize) { return {point.x, windowSize.y - point.y}; }

std::optional<MouseButton> ButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

WindowEvents::WindowEvents(Engine& owner, Window& target) : engine(owner), window(target) {
    InputFeed::SetScreenSize(window.drawableSize());
}

Vector2 WindowEvents::PixelScale() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    const Vector2 drawable = window.drawableSize();
    return {width > 0 ? drawable.x / float(width) : 1.0f, height > 0 ? drawable.y / float(height) : 1.0f};
}

void WindowEvents::Pump(ImGuiLayer* overlay) {
    InputFeed::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const bool taken = overlay && showOverlay && overlay->ProcessEvent(event);
        Handle(event, taken);
    }
}

void WindowEvents::SetBackground(bool background) {
    if (background == inBackground) return;
    inBackground = background;
    if (background && looking) {
        looking = false;
        window.SetMouseCaptured(false);
        InputFeed::SetMouseCaptured(false);
    }
    Audio::SetBackgroundPaused(background);
    engine.NotifyPause(background);
}

void WindowEvents::ToggleFullScreen() {
    const bool fullScreen = !window.fullScreen();
    window.SetFullScreenDesktop(fullScreen);
    if (fullScreenChanged) fullScreenChanged(fullScreen);
}

int WindowEvents::FingerIndex(std::int64_t sdlFinger) {
    auto [it, added] = fingers.try_emplace(sdlFinger, nextFinger);
    if (added) ++nextFinger;
    return it->second;
}

void WindowEvents::Handle(const SDL_Event& event, bool takenByOverlay) {
    const Vector2 drawable = window.drawableSize();
    switch (event.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
                case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
                case SDL_WINDOWEVENT_SHOWN: hidden = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: InputFeed::SetScreenSize(drawable); break;
                default: break;
            }
            SetBackground(outOfSight() || !focused);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat || takenByOverlay) break;
            if (event.key.keysym.scancode == SDL_SCANCODE_F1) showOverlay = !showOverlay;
            if (IsFullScreenToggle(event)) ToggleFullScreen();
            if (auto key = KeyForScancode(event.key.keysym.scancode)) InputFeed::KeyDown(*key);
            break;
        case SDL_KEYUP:
            if (auto key = KeyForScancode(event.key.keysym.scancode)) InputFeed::KeyUp(*key);
            break;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID || takenByOverlay) break;
            const Vector2 scale = PixelScale();
            InputFeed::MouseMove(FromWindowPoint(Vector2(event.motion.x, event.motion.y) * scale, drawable),
                                 Vector2(event.motion.xrel, -event.motion.yrel) * scale);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            auto button = ButtonFor(event.button.button);
            if (!button || event.button.which == SDL_TOUCH_MOUSEID || takenByOverlay) break;
            InputFeed::MouseButtonDown(*button);
            if (*button == MouseButton::Right) {
                looking = true;
                window.SetMouseCaptured(true);
                InputFeed::SetMouseCaptured(true);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            // Always delivered, so a press the overlay took in between never sticks down.
            auto button = ButtonFor(event.button.button);
            if (!button || event.button.which == SDL_TOUCH_MOUSEID) break;
            InputFeed::MouseButtonUp(*button);
            if (*button == MouseButton::Right && looking) {
                looking = false;
                window.SetMouseCaptured(false);
                InputFeed::SetMouseCaptured(false);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (!takenByOverlay) InputFeed::Scroll(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, y down.
            const Vector2 point(event.tfinger.x * drawable.x, (1 - event.tfinger.y) * drawable.y);
            const int finger = FingerIndex(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) InputFeed::TouchDown(finger, point);
            else if (event.type == SDL_FINGERMOTION) InputFeed::TouchMove(finger, point);
            else {
                InputFeed::TouchUp(finger, point);
                fingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        default: break;
    }
}

}  // namespace engine

#pragma once
// One frame's window events into the engine: keys, mouse, touches and game pads into InputFeed, size
// changes into the screen size, going to the background and back as pause notices (and held
// sound), closing the window as a quit request. The right mouse button captures the pointer
// for looking around while it is held; F1 toggles the debug overlay; F11 and Alt+Enter toggle
// full screen. Game pads are opened as they are plugged in and closed as they are pulled out; their
// motors play Rumble's pulses.
#include "engine/input/Input.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Engine;
class ImGuiLayer;
class Window;

class WindowEvents {
public:
    WindowEvents(Engine& engine, Window& window);
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Starts the input frame and drains the event queue. With an overlay, ImGui sees each event
    // first and keeps the ones it uses.
    void Pump(ImGuiLayer* overlay);

    bool overlayVisible() const { return showOverlay; }
    // Minimised or hidden: nobody sees a picture.
    bool outOfSight() const { return minimised || hidden; }

    // Told after the player switched full screen on or off, so the choice can be kept.
    std::function<void(bool fullScreen)> fullScreenChanged;

private:
    void Handle(const SDL_Event& event, bool takenByOverlay);
    void SetBackground(bool inBackground);
    void ToggleFullScreen();
    int FingerIndex(std::int64_t sdlFinger);
    void HandlePad(const SDL_Event& event);
    void OpenPad(int deviceIndex);
    void ClosePad(std::int32_t instanceId);
    Vector2 PixelScale() const;

    Engine& engine;
    Window& window;
    std::unordered_map<std::int64_t, int> fingers;
    // Open pads by SDL's instance id; closed on pulling out and at the end.
    std::unordered_map<std::int32_t, _SDL_GameController*> pads;
    bool padsAvailable = false;
    int nextFinger = 0;
    bool minimised = false;
    bool hidden = false;
    bool focused = true;
    bool inBackground = false;
    bool looking = false;
    bool showOverlay = false;
};

}  // namespace engine

/*
 * Drains SDL's event queue once a frame and turns it into engine input, pad connections, pause
 * notices and quit requests. Pump starts the input frame, offers each event to the overlay while
 * that is showing, then passes it to Handle with the overlay's verdict. Presses, motion and
 * scrolling the overlay took are withheld from the game, but releases still get through. Window
 * events feed the focus and visibility flags that decide whether the game is in the background,
 * and pad events go on to HandlePad. Positions reach the engine in drawable pixels with y up.
 */
#include "engine/app/WindowEvents.h"

#include "engine/app/ImGuiLayer.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Rumble.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Our key for an SDL scan code; nullopt for keys the game does not use.
std::optional<Key> KeyForScancode(int scancode) {
    // Sized by Key::Count, so a new key needs its row here: a missing row would be filled with
    // zeros and match SDL_SCANCODE_UNKNOWN. Too many rows do not compile.
    static constexpr std::array<std::pair<SDL_Scancode, Key>, static_cast<int>(Key::Count)> kKeys = {{
        {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_D, Key::D},         {SDL_SCANCODE_Q, Key::Q},          {SDL_SCANCODE_E, Key::E},
        {SDL_SCANCODE_F, Key::F},         {SDL_SCANCODE_R, Key::R},          {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_TAB, Key::Tab},     {SDL_SCANCODE_F1, Key::F1},        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},   {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_1, Key::Num1},      {SDL_SCANCODE_2, Key::Num2},       {SDL_SCANCODE_3, Key::Num3},
        {SDL_SCANCODE_4, Key::Num4},      {SDL_SCANCODE_5, Key::Num5},       {SDL_SCANCODE_AC_BACK, Key::Back},
        {SDL_SCANCODE_B, Key::B},         {SDL_SCANCODE_C, Key::C},          {SDL_SCANCODE_G, Key::G},
        {SDL_SCANCODE_H, Key::H},         {SDL_SCANCODE_I, Key::I},          {SDL_SCANCODE_J, Key::J},
        {SDL_SCANCODE_K, Key::K},         {SDL_SCANCODE_L, Key::L},          {SDL_SCANCODE_M, Key::M},
        {SDL_SCANCODE_N, Key::N},         {SDL_SCANCODE_O, Key::O},          {SDL_SCANCODE_P, Key::P},
        {SDL_SCANCODE_T, Key::T},         {SDL_SCANCODE_U, Key::U},          {SDL_SCANCODE_V, Key::V},
        {SDL_SCANCODE_X, Key::X},         {SDL_SCANCODE_Y, Key::Y},          {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_0, Key::Num0},      {SDL_SCANCODE_6, Key::Num6},       {SDL_SCANCODE_7, Key::Num7},
        {SDL_SCANCODE_8, Key::Num8},      {SDL_SCANCODE_9, Key::Num9},       {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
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

// Side buttons and anything else SDL reports give nullopt, and the caller drops the event.
std::optional<MouseButton> ButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

// Our pad buttons and axes are numbered as SDL's.
static_assert(SDL_CONTROLLER_BUTTON_A == static_cast<int>(PadButton::A) &&
              SDL_CONTROLLER_BUTTON_DPAD_RIGHT == static_cast<int>(PadButton::DPadRight));
// HandlePad casts SDL's numbers straight to ours, so these checks stop the build if the ends of
// the two numberings drift apart.
static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == static_cast<int>(PadAxis::RightTrigger));

// SDL's axis value (-32768..32767, sticks down positive) as ours (-1..1, up positive).
float AxisValue(SDL_GameControllerAxis axis, Sint16 value) {
    // SDL's range reaches one step further down than up: -32768 / 32767 is just below -1 and is
    // clamped to it. A trigger runs from 0 to 32767 and so gives 0..1.
    const float unit = std::max(-1.0f, value / 32767.0f);
    // Only the sticks' vertical axes flip: pushed fully up, SDL's -32768 becomes 1.
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -unit : unit;
}

}  // namespace

// The screen size is set here so that it is right before the first size event. The motor callback
// holds this object's pointer, so it must not outlive the object; the destructor takes it away.
WindowEvents::WindowEvents(Engine& owner, Window& target) : engine(owner), window(target) {
    InputFeed::SetScreenSize(window.drawableSize());
    // The pads already plugged in arrive as added events with the first pump.
    padsAvailable = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!padsAvailable) Log::Warning("Game pads are not available: {}", SDL_GetError());
    // Strengths are fractions from 0 to 1 stretched to SDL's 16 bits, so 0.5 becomes 32767. Every
    // connected pad rumbles, and with none connected the call does nothing.
    Rumble::SetMotors([this](float low, float high, int milliseconds) {
        for (const auto& [id, pad] : pads)
            SDL_GameControllerRumble(pad, Uint16(low * 0xFFFF), Uint16(high * 0xFFFF), Uint32(milliseconds));
    });
}

// The callback goes first because it walks the pads closed next, and the pads are closed while
// their subsystem is still up. The subsystem is only left if the constructor managed to enter it.
WindowEvents::~WindowEvents() {
    Rumble::SetMotors(nullptr);
    for (const auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    if (padsAvailable) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL announces a new pad by its device index, which shifts as pads come and go. The pad is
// therefore filed under its instance id, the number a removal event carries.
void WindowEvents::OpenPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning("Game pad {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (!pads.try_emplace(id, pad).second) {
        // SDL counts the opens of a pad, so this close only gives back the extra one and the pad
        // already in the map keeps working.
        SDL_GameControllerClose(pad);  // SDL opened it twice: it counts once
        return;
    }
    InputFeed::SetPadsConnected(static_cast<int>(pads.size()));
}

void WindowEvents::ClosePad(std::int32_t instanceId) {
    auto it = pads.find(instanceId);
    // A removal can name a pad that never got into the map, such as one that failed to open; it
    // leaves the count alone.
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    InputFeed::SetPadsConnected(static_cast<int>(pads.size()));
}

void WindowEvents::HandlePad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Buttons SDL numbers beyond ours are dropped before the cast, which would otherwise
            // make a value outside the enum.
            if (event.cbutton.button >= static_cast<int>(PadButton::Count)) break;
            const auto button = static_cast<PadButton>(event.cbutton.button);
            if (event.type == SDL_CONTROLLERBUTTONDOWN) InputFeed::PadButtonDown(button);
            else InputFeed::PadButtonUp(button);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            if (axis < 0 || axis >= static_cast<int>(PadAxis::Count)) break;
            InputFeed::PadAxisMoved(static_cast<PadAxis>(axis), AxisValue(axis, event.caxis.value));
            break;
        }
        default: break;
    }
}

// Drawable pixels per window unit on each axis: a 1280-wide window with 2560 pixels gives 2. An
// axis of zero size gives 1 instead of a division by zero.
Vector2 WindowEvents::PixelScale() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    const Vector2 drawable = window.drawableSize();
    return {width > 0 ? drawable.x / float(width) : 1.0f, height > 0 ? drawable.y / float(height) : 1.0f};
}

void WindowEvents::Pump(ImGuiLayer* overlay) {
    // Opens the new input frame before any event is fed, so that what arrives below belongs to
    // this frame.
    InputFeed::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A hidden overlay is not asked at all, so it cannot hold back events, and the F1 that
        // brings it up reaches Handle.
        const bool taken = overlay && showOverlay && overlay->ProcessEvent(event);
        Handle(event, taken);
    }
}

// Acts only on a change, so a run of window events that leave the state alone pauses or resumes
// nothing twice.
void WindowEvents::SetBackground(bool background) {
    if (background == inBackground) return;
    inBackground = background;
    // Looking around ends when the game goes to the background, since the button's release may
    // never reach this window. Both the window and the input state have to let go of the mouse.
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
    // The callback is optional, and is told the state asked for rather than one read back from the
    // window.
    if (fullScreenChanged) fullScreenChanged(fullScreen);
}

// Gives each finger a small number when it is first seen and the same one until it lifts. Numbers
// count upwards and a lifted finger's is not handed out again here, so two touches in a row are
// not mistaken for one.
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
            // Worked out afresh after every window event from all the flags together, so regaining
            // focus does not resume a game that is still out of sight.
            SetBackground(outOfSight() || !focused);
            break;
        case SDL_KEYDOWN:
            // Key repeats are dropped, so a key held down counts as one press.
            if (event.key.repeat || takenByOverlay) break;
            if (event.key.keysym.scancode == SDL_SCANCODE_F1) showOverlay = !showOverlay;
            // The checks are not exclusive: F1 and Alt+Enter also go on to the game as key
            // presses. F11 has no row in the key table and ends here.
            if (IsFullScreenToggle(event)) ToggleFullScreen();
            if (auto key = KeyForScancode(event.key.keysym.scancode)) InputFeed::KeyDown(*key);
            break;
        case SDL_KEYUP:
            // Delivered even when the overlay took the event, so a key pressed before the overlay
            // got the keyboard does not stay down.
            if (auto key = KeyForScancode(event.key.keysym.scancode)) InputFeed::KeyUp(*key);
            break;
        case SDL_MOUSEMOTION: {
            // SDL also reports touches as mouse events. They are skipped because the same finger
            // arrives through the finger events below, and would count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID || takenByOverlay) break;
            const Vector2 scale = PixelScale();
            // Scaled to pixels first, then flipped against the drawable height: at scale 2 in a
            // window 720 units high, y = 100 becomes 200 and then 1440 - 200 = 1240. The relative
            // motion only needs its y negated.
            InputFeed::MouseMove(FromWindowPoint(Vector2(event.motion.x, event.motion.y) * scale, drawable),
                                 Vector2(event.motion.xrel, -event.motion.yrel) * scale);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            auto button = ButtonFor(event.button.button);
            if (!button || event.button.which == SDL_TOUCH_MOUSEID || takenByOverlay) break;
            InputFeed::MouseButtonDown(*button);
            // Holding the right button starts looking around. The flag records that the capture
            // was begun here, so the release and SetBackground know whether there is one to end.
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
            // Going to the background may have ended the look already; then the release is only
            // passed on and the capture is left alone.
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
                // Forgotten only after the release has gone out under its number. SDL may use the
                // same finger id again, and the next touch then gets a fresh number.
                fingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: HandlePad(event); break;
        default: break;
    }
}

}  // namespace engine

#pragma once
// Keyboard, mouse, touch and game pad as the frame sees them. The window layer (or the bot, or a test)
// feeds raw events through InputFeed; game code reads the static Input facade.
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keys the game uses; the window layer maps its scan codes onto these.
enum class Key {
    W, A, S, D, Q, E, F, R, Space, LeftShift, Escape, Enter, Tab, F1,
    Up, Down, Left, Right, Num1, Num2, Num3, Num4, Num5,
    Back,  // the phone's back key (AC Back)
    // The rest of the keyboard a player may bind a control to.
    B, C, G, H, I, J, K, L, M, N, O, P, T, U, V, X, Y, Z, Num0, Num6, Num7, Num8, Num9,
    RightShift, LeftControl, RightControl, LeftAlt, Backspace,
    Count
};

// The name a player reads ("W", "Left Shift", "Up"); also how a key is written in files.
const char* KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

// A game pad's buttons and axes, in the order of the common controller layout (south face button
// first).
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What the player touched last: hints and glyphs name that device's controls.
enum class InputDevice { Touch, Keyboard, Pad };

enum class MouseButton { Left, Right, Middle, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // pixels, origin bottom-left, y up
    Vector2 deltaPosition{0, 0};  // since last frame
    TouchPhase phase = TouchPhase::Began;
};

// The state of one frame. Edges (went down / went up) last exactly one frame.
struct InputState {
    bool keyHeld[static_cast<int>(Key::Count)] = {};
    bool keyDown[static_cast<int>(Key::Count)] = {};
    bool keyUp[static_cast<int>(Key::Count)] = {};
    bool mouseHeld[static_cast<int>(MouseButton::Count)] = {};
    bool mouseDown[static_cast<int>(MouseButton::Count)] = {};
    bool mouseUp[static_cast<int>(MouseButton::Count)] = {};
    Vector2 mousePosition{0, 0};  // pixels, origin bottom-left, y up
    Vector2 mouseDelta{0, 0};     // relative motion this frame, pixels
    float scrollDelta = 0;
    bool mouseCaptured = false;   // relative mode while looking around
    std::vector<Touch> touches;
    Vector2 screenSize{1280, 720};
    // Set by the UI while a press it took is down (its press and release frames included), so
    // world input ignores it.
    bool pointerOverUI = false;
    // Game pads, all connected ones read as one. Sticks are -1..1 with x right and y up (dead
    // zone not taken off); triggers 0..1.
    bool padHeld[static_cast<int>(PadButton::Count)] = {};
    bool padDown[static_cast<int>(PadButton::Count)] = {};
    bool padUp[static_cast<int>(PadButton::Count)] = {};
    float padAxes[static_cast<int>(PadAxis::Count)] = {};
    int padsConnected = 0;
    InputDevice lastDevice = InputDevice::Touch;
    int frames = 0;  // input frames begun, so a press can be matched to the frame it came in
};

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static float scrollDelta();
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vector2 screenSize();
    static bool pointerOverUI();
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButtonUp(PadButton button);
    static float padAxis(PadAxis axis);
    // A stick's position with its dead zone taken off, rescaled so it still reaches 1.
    static Vector2 padStick(PadAxis xAxis);
    static int padsConnected();
    // The device the player used last (none yet: a touch screen).
    static InputDevice lastDevice();
    static bool keyboardInUse() { return lastDevice() == InputDevice::Keyboard; }

    static InputState& State();
};

// What the window layer, the bot and tests call. BeginFrame clears last frame's edges and
// deltas; events that arrive afterwards belong to the new frame. Events fed from outside a frame
// go on the run's tape while one records, and are refused while one replays (RunTape).
class InputFeed {
public:
    static void BeginFrame();
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void MouseMove(const Vector2& position, const Vector2& delta);
    static void MouseButtonDown(MouseButton button);
    static void MouseButtonUp(MouseButton button);
    static void Scroll(float delta);
    // Touches: a finger goes down, moves, lifts.
    static void TouchDown(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId, const Vector2& position);
    static void PadButtonDown(PadButton button);
    static void PadButtonUp(PadButton button);
    // A stick's move only names the pad as the player's device once it leaves the dead zone.
    static void PadAxisMoved(PadAxis axis, float value);
    // Pads plugged in now; with none left, every pad button is released and the sticks centred.
    static void SetPadsConnected(int count);
    static void SetScreenSize(const Vector2& size);
    static void SetMouseCaptured(bool captured);
    static void Reset();

    // Plays one recorded event back; a malformed one is dropped.
    static void FromTape(std::string_view data);
};

}  // namespace engine

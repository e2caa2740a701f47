#pragma once
// Keyboard, mouse and touch as the frame sees them. The window layer (or the bot, or a test)
// feeds raw events through InputFeed; game code reads the static Input facade.
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keys the game uses; the window layer maps its scan codes onto these.
enum class Key {
    W, A, S, D, Q, E, F, R, Space, LeftShift, Escape, Enter, Tab, F1,
    Up, Down, Left, Right, Num1, Num2, Num3, Num4, Num5,
    Back,  // the phone's back key (AC Back)
    Count
};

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
    // A key went down since the last finger did: the player is on a keyboard, so hints name keys.
    bool keyboardInUse = false;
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
    // The player pressed a key after their last touch (none of either yet: a touch screen).
    static bool keyboardInUse();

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
    static void SetScreenSize(const Vector2& size);
    static void SetMouseCaptured(bool captured);
    static void Reset();

    // Plays one recorded event back; a malformed one is dropped.
    static void FromTape(std::string_view data);
};

}  // namespace engine

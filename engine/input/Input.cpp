/*
 * Turns raw input calls into one shared InputState that the Input getters read. Each InputFeed
 * call except FromTape builds an Event and hands it to Feed, which decides whether the run's tape
 * records it, drops it or is passed by, and Apply then changes the state. Recorded events come
 * back through FromTape and Decode and reach the same Apply, so a replay changes the state just as
 * the live run did. BeginFrame has to come before a frame's other events, because it wipes the
 * edges and deltas they leave behind.
 */
#include "engine/input/Input.h"

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"
#include "engine/core/RunTape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

int Index(Key key) { return static_cast<int>(key); }
int Index(MouseButton button) { return static_cast<int>(button); }
int Index(PadButton button) { return static_cast<int>(button); }
int Index(PadAxis axis) { return static_cast<int>(axis); }

// Below this a stick rests: worn sticks never centre exactly.
constexpr float kStickDeadZone = 0.2f;

// Indexed by the value of Key, so the names must stand in exactly the order of that enum. KeyNamed
// searches the same table, so changing a name also changes which text it recognises.
constexpr std::array<const char*, static_cast<int>(Key::Count)> kKeyNames = {
    "W", "A", "S", "D", "Q", "E", "F", "R", "Space", "Left Shift", "Esc", "Enter", "Tab", "F1",
    "Up", "Down", "Left", "Right", "1", "2", "3", "4", "5", "Back",
    "B", "C", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "T", "U", "V", "X", "Y", "Z", "0", "6", "7", "8", "9",
    "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Backspace"};
// Missing names would leave null entries at the end of the array, so checking the last one catches
// a list that is too short. It cannot catch two names in the wrong order.
static_assert(kKeyNames.back() != nullptr, "every key has a name");

// The pointer leads into the touches vector, so use it before a touch is added or erased. Null
// means the finger is not being tracked.
Touch* FindTouch(int fingerId) {
    auto& touches = Input::State().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

// One call of InputFeed, as it goes on the tape.
enum class Op : std::uint8_t {
    // An entry's number is the byte written to the tape, so inserting or reordering entries
    // changes what an existing tape means. Count must stay last, as Decode uses it as the upper
    // bound.
    BeginFrame, KeyDown, KeyUp, MouseMove, MouseButtonDown, MouseButtonUp, Scroll, TouchDown, TouchMove, TouchUp,
    ScreenSize, MouseCaptured, Reset, PadButtonDown, PadButtonUp, PadAxis, PadsConnected, Count
};

struct Event {
    Op op = Op::BeginFrame;
    std::int32_t code = 0;  // key, button, finger, pad button or axis, pad count, or the captured flag
    Vector2 a{0, 0};        // position, size, or the scroll or axis value in a.x
    Vector2 b{0, 0};        // mouse delta
};

// What each kind of event carries.
bool HasCode(Op op) {
    // Encode and Decode both ask these three helpers which fields to handle. A new kind that
    // carries data must be listed here, or its data is lost on the tape while live input still
    // works.
    return op == Op::KeyDown || op == Op::KeyUp || op == Op::MouseButtonDown || op == Op::MouseButtonUp ||
           op == Op::TouchDown || op == Op::TouchMove || op == Op::TouchUp || op == Op::MouseCaptured ||
           op == Op::PadButtonDown || op == Op::PadButtonUp || op == Op::PadAxis || op == Op::PadsConnected;
}
bool HasValue(Op op) { return op == Op::Scroll || op == Op::PadAxis; }
bool HasPoint(Op op) {
    return op == Op::MouseMove || op == Op::TouchDown || op == Op::TouchMove || op == Op::TouchUp || op == Op::ScreenSize;
}

// Only the fields the kind carries, so a frame's start costs one byte on the tape.
std::string Encode(const Event& event) {
    ByteWriter out;
    out.U8(static_cast<std::uint8_t>(event.op));
    if (HasCode(event.op)) out.I32(event.code);
    if (HasPoint(event.op)) out.F32(event.a.x), out.F32(event.a.y);
    if (event.op == Op::MouseMove) out.F32(event.b.x), out.F32(event.b.y);
    if (HasValue(event.op)) out.F32(event.a.x);
    return out.Take();
}

// Reads the fields in the order Encode writes them; the two must change together.
std::optional<Event> Decode(std::string_view data) {
    ByteReader in(data);
    std::uint8_t op = 0;
    if (!in.U8(op) || op >= static_cast<std::uint8_t>(Op::Count)) return std::nullopt;
    Event event;
    event.op = static_cast<Op>(op);
    if (HasCode(event.op)) in.I32(event.code);
    if (HasPoint(event.op)) in.F32(event.a.x), in.F32(event.a.y);
    if (event.op == Op::MouseMove) in.F32(event.b.x), in.F32(event.b.y);
    if (HasValue(event.op)) in.F32(event.a.x);
    // Leftover bytes mean the data does not fit its kind, so the whole event is refused.
    if (!in.AtEnd()) return std::nullopt;
    // Apply uses these codes as array indices without checking them, so the range is enforced
    // here. Finger ids and the pad count are not indices and pass as they are.
    const bool keyOp = event.op == Op::KeyDown || event.op == Op::KeyUp;
    const bool buttonOp = event.op == Op::MouseButtonDown || event.op == Op::MouseButtonUp;
    if (keyOp && (event.code < 0 || event.code >= Index(Key::Count))) return std::nullopt;
    if (buttonOp && (event.code < 0 || event.code >= Index(MouseButton::Count))) return std::nullopt;
    const bool padOp = event.op == Op::PadButtonDown || event.op == Op::PadButtonUp;
    if (padOp && (event.code < 0 || event.code >= Index(PadButton::Count))) return std::nullopt;
    // A NaN would pass through std::clamp unchanged and stay in the axis, so the value must be
    // finite as well.
    if (event.op == Op::PadAxis && (event.code < 0 || event.code >= Index(PadAxis::Count) || !std::isfinite(event.a.x)))
        return std::nullopt;
    return event;
}

// A key or button goes down or up: its edge of this frame is raised only when that changes it.
void Change(bool& held, bool& edge, bool down) {
    // A repeated key-down for a key already held raises no second edge. A press and release within
    // one frame leave both edges set and held false, so a quick tap is still seen.
    if (held != down) edge = true;
    held = down;
}

// Live and replayed events both end here, so the state must depend on nothing but the event and
// the state before it.
void Apply(const Event& e) {
    InputState& s = Input::State();
    switch (e.op) {
        case Op::BeginFrame:
            // Only the edges are cleared. The held arrays stay, so a key remains held over many
            // frames until its release arrives.
            std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
            std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
            std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
            std::fill(std::begin(s.mouseUp), std::end(s.mouseUp), false);
            std::fill(std::begin(s.padDown), std::end(s.padDown), false);
            std::fill(std::begin(s.padUp), std::end(s.padUp), false);
            ++s.frames;
            s.mouseDelta = {0, 0};
            s.scrollDelta = 0;
            s.pointerOverUI = false;
            // Lifted fingers were reported for one frame; the rest stand still until they move.
            std::erase_if(s.touches,
                          [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
            for (Touch& touch : s.touches) {
                touch.phase = TouchPhase::Stationary;
                touch.deltaPosition = {0, 0};
            }
            break;
        case Op::KeyDown:
            Change(s.keyHeld[e.code], s.keyDown[e.code], true);
            s.lastDevice = InputDevice::Keyboard;
            break;
        case Op::KeyUp: Change(s.keyHeld[e.code], s.keyUp[e.code], false); break;
        case Op::MouseMove:
            s.mousePosition = e.a;
            // Several moves can arrive in one frame, so their deltas add up while the position
            // takes the latest. Mouse events leave lastDevice alone.
            s.mouseDelta += e.b;
            break;
        case Op::MouseButtonDown: Change(s.mouseHeld[e.code], s.mouseDown[e.code], true); break;
        case Op::MouseButtonUp: Change(s.mouseHeld[e.code], s.mouseUp[e.code], false); break;
        case Op::Scroll: s.scrollDelta += e.a.x; break;
        case Op::TouchDown:
            // A second down for a finger already in the list adds no duplicate, which keeps finger
            // ids unique for FindTouch.
            if (!FindTouch(e.code)) s.touches.push_back({e.code, e.a, {0, 0}, TouchPhase::Began});
            s.lastDevice = InputDevice::Touch;
            break;
        case Op::TouchMove:
            if (Touch* touch = FindTouch(e.code)) {
                // Measured from the last position and added up: a finger going from x 10 to 14 and
                // then 20 in one frame ends with a delta of 10. The delta must be taken before the
                // position is overwritten.
                touch->deltaPosition += e.a - touch->position;
                touch->position = e.a;
                // A touch that began this frame keeps Began even if it moves, so readers do not
                // miss its start.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            break;
        case Op::TouchUp:
            if (Touch* touch = FindTouch(e.code)) {
                touch->deltaPosition += e.a - touch->position;
                touch->position = e.a;
                // The touch stays in the list with its final position, so this frame can still
                // read the lift; the next BeginFrame removes it.
                touch->phase = TouchPhase::Ended;
            }
            break;
        case Op::ScreenSize: s.screenSize = e.a; break;
        case Op::MouseCaptured: s.mouseCaptured = e.code != 0; break;
        // Everything returns to its default, including the frame count, screen size and last
        // device. Held keys vanish without raising an up edge.
        case Op::Reset: s = InputState{}; break;
        case Op::PadButtonDown:
            Change(s.padHeld[e.code], s.padDown[e.code], true);
            s.lastDevice = InputDevice::Pad;
            break;
        case Op::PadButtonUp: Change(s.padHeld[e.code], s.padUp[e.code], false); break;
        case Op::PadAxis:
            s.padAxes[e.code] = std::clamp(e.a.x, -1.0f, 1.0f);
            // Half travel is well above the stick's dead zone of 0.2, so slight drift does not
            // take lastDevice from the keyboard or touch screen.
            if (std::abs(e.a.x) > 0.5f) s.lastDevice = InputDevice::Pad;
            break;
        case Op::PadsConnected:
            // Said here, where a replay says it too, so a run's log is the same played back.
            if (std::max(0, e.code) != s.padsConnected) Log::Info("Game pads connected: {}", std::max(0, e.code));
            s.padsConnected = std::max(0, e.code);
            // A pad pulled out mid-press must not leave the player walking or a button held.
            if (s.padsConnected == 0) {
                // Going through Change gives a release edge to just those buttons that were held.
                for (int b = 0; b < Index(PadButton::Count); ++b) Change(s.padHeld[b], s.padUp[b], false);
                std::fill(std::begin(s.padAxes), std::end(s.padAxes), 0.0f);
            }
            break;
        case Op::Count: break;
    }
}

// Input from outside a frame is the run's: recorded, or, in a replay, replaced by the tape's.
void Feed(const Event& event) {
    // Events fed inside a frame go straight to Apply, neither recorded nor refused.
    if (!RunTape::InFrame()) {
        // Must come before Apply, or live input would mix with the tape's events during a replay.
        if (RunTape::Replaying()) return;
        if (RunTape::Recording()) RunTape::Record(TapeChannel::Input, Encode(event));
    }
    Apply(event);
}

}  // namespace

InputState& Input::State() {
    // Created on the first call, so it is ready whenever it is first used. Callers get the state
    // itself, not a copy, and can write to it.
    static InputState state;
    return state;
}

bool Input::GetKey(Key key) { return State().keyHeld[Index(key)]; }
bool Input::GetKeyDown(Key key) { return State().keyDown[Index(key)]; }
bool Input::GetKeyUp(Key key) { return State().keyUp[Index(key)]; }
bool Input::GetMouseButton(MouseButton button) { return State().mouseHeld[Index(button)]; }
bool Input::GetMouseButtonDown(MouseButton button) { return State().mouseDown[Index(button)]; }
bool Input::GetMouseButtonUp(MouseButton button) { return State().mouseUp[Index(button)]; }
Vector2 Input::mousePosition() { return State().mousePosition; }
Vector2 Input::mouseDelta() { return State().mouseDelta; }
float Input::scrollDelta() { return State().scrollDelta; }
int Input::touchCount() { return static_cast<int>(State().touches.size()); }
// An index outside the list, a negative one included, throws std::out_of_range.
const Touch& Input::GetTouch(int index) { return State().touches.at(index); }
const std::vector<Touch>& Input::touches() { return State().touches; }
Vector2 Input::screenSize() { return State().screenSize; }
bool Input::pointerOverUI() { return State().pointerOverUI; }
bool Input::GetPadButton(PadButton button) { return State().padHeld[Index(button)]; }
bool Input::GetPadButtonDown(PadButton button) { return State().padDown[Index(button)]; }
bool Input::GetPadButtonUp(PadButton button) { return State().padUp[Index(button)]; }
float Input::padAxis(PadAxis axis) { return State().padAxes[Index(axis)]; }
// Pass LeftX or RightX: the vertical axis is taken as the next enumerator, so each Y must directly
// follow its X in PadAxis.
Vector2 Input::padStick(PadAxis xAxis) {
    const Vector2 raw(padAxis(xAxis), padAxis(static_cast<PadAxis>(Index(xAxis) + 1)));
    const float length = glm::length(raw);
    // Also keeps a centred stick from being divided by a length of zero below.
    if (length <= kStickDeadZone) return {0, 0};
    // Direction times rescaled length: raw (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5, so (0.5, 0). A
    // corner push of (1, 1) has length 1.41 and is capped to length 1, so diagonals are no faster.
    return raw / length * std::min(1.0f, (length - kStickDeadZone) / (1 - kStickDeadZone));
}
int Input::padsConnected() { return State().padsConnected; }
InputDevice Input::lastDevice() { return State().lastDevice; }

const char* KeyName(Key key) {
    const int index = Index(key);
    // Count and values outside the enum give "?", which KeyNamed does not recognise.
    return index >= 0 && index < Index(Key::Count) ? kKeyNames[index] : "?";
}

std::optional<Key> KeyNamed(std::string_view name) {
    // The match is exact, including case and spaces: "Left Shift" is found, "left shift" is not.
    for (int i = 0; i < Index(Key::Count); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

void InputFeed::BeginFrame() { Feed({Op::BeginFrame}); }
void InputFeed::KeyDown(Key key) { Feed({Op::KeyDown, Index(key)}); }
void InputFeed::KeyUp(Key key) { Feed({Op::KeyUp, Index(key)}); }
void InputFeed::MouseMove(const Vector2& position, const Vector2& delta) { Feed({Op::MouseMove, 0, position, delta}); }
void InputFeed::MouseButtonDown(MouseButton button) { Feed({Op::MouseButtonDown, Index(button)}); }
void InputFeed::MouseButtonUp(MouseButton button) { Feed({Op::MouseButtonUp, Index(button)}); }
// A single value travels in a.x, where Encode and Apply look for it; PadAxisMoved does the same.
void InputFeed::Scroll(float delta) { Feed({Op::Scroll, 0, {delta, 0}}); }
void InputFeed::TouchDown(int fingerId, const Vector2& position) { Feed({Op::TouchDown, fingerId, position}); }
void InputFeed::TouchMove(int fingerId, const Vector2& position) { Feed({Op::TouchMove, fingerId, position}); }
void InputFeed::TouchUp(int fingerId, const Vector2& position) { Feed({Op::TouchUp, fingerId, position}); }
void InputFeed::PadButtonDown(PadButton button) { Feed({Op::PadButtonDown, Index(button)}); }
void InputFeed::PadButtonUp(PadButton button) { Feed({Op::PadButtonUp, Index(button)}); }
void InputFeed::PadAxisMoved(PadAxis axis, float value) { Feed({Op::PadAxis, Index(axis), {value, 0}}); }
void InputFeed::SetPadsConnected(int count) { Feed({Op::PadsConnected, count}); }
void InputFeed::SetScreenSize(const Vector2& size) { Feed({Op::ScreenSize, 0, size}); }
void InputFeed::SetMouseCaptured(bool captured) { Feed({Op::MouseCaptured, captured ? 1 : 0}); }
void InputFeed::Reset() { Feed({Op::Reset}); }

void InputFeed::FromTape(std::string_view data) {
    // Goes to Apply directly, because Feed would drop the event during a replay when called
    // outside a frame.
    if (std::optional<Event> event = Decode(data)) Apply(*event);
}

}  // namespace engine

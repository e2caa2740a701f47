#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

int Index(Key key) { return static_cast<int>(key); }
int Index(MouseButton button) { return static_cast<int>(button); }

Touch* FindTouch(int fingerId) {
    auto& touches = Input::State().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

}  // namespace

InputState& Input::State() {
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
const Touch& Input::GetTouch(int index) { return State().touches.at(index); }
const std::vector<Touch>& Input::touches() { return State().touches; }
Vector2 Input::screenSize() { return State().screenSize; }
bool Input::pointerOverUI() { return State().pointerOverUI; }

void InputFeed::BeginFrame() {
    InputState& s = Input::State();
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
    std::fill(std::begin(s.mouseUp), std::end(s.mouseUp), false);
    s.mouseDelta = {0, 0};
    s.scrollDelta = 0;
    s.pointerOverUI = false;
    // Lifted fingers were reported for one frame; the rest stand still until they move.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
}

void InputFeed::KeyDown(Key key) {
    InputState& s = Input::State();
    if (!s.keyHeld[Index(key)]) s.keyDown[Index(key)] = true;
    s.keyHeld[Index(key)] = true;
}

void InputFeed::KeyUp(Key key) {
    InputState& s = Input::State();
    if (s.keyHeld[Index(key)]) s.keyUp[Index(key)] = true;
    s.keyHeld[Index(key)] = false;
}

void InputFeed::MouseMove(const Vector2& position, const Vector2& delta) {
    Input::State().mousePosition = position;
    Input::State().mouseDelta += delta;
}

void InputFeed::MouseButtonDown(MouseButton button) {
    InputState& s = Input::State();
    if (!s.mouseHeld[Index(button)]) s.mouseDown[Index(button)] = true;
    s.mouseHeld[Index(button)] = true;
}

void InputFeed::MouseButtonUp(MouseButton button) {
    InputState& s = Input::State();
    if (s.mouseHeld[Index(button)]) s.mouseUp[Index(button)] = true;
    s.mouseHeld[Index(button)] = false;
}

void InputFeed::Scroll(float delta) { Input::State().scrollDelta += delta; }

void InputFeed::TouchDown(int fingerId, const Vector2& position) {
    if (FindTouch(fingerId)) return;
    Input::State().touches.push_back({fingerId, position, {0, 0}, TouchPhase::Began});
}

void InputFeed::TouchMove(int fingerId, const Vector2& position) {
    if (Touch* touch = FindTouch(fingerId)) {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    }
}

void InputFeed::TouchUp(int fingerId, const Vector2& position) {
    if (Touch* touch = FindTouch(fingerId)) {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Ended;
    }
}

void InputFeed::SetScreenSize(const Vector2& size) { Input::State().screenSize = size; }
void InputFeed::SetMouseCaptured(bool captured) { Input::State().mouseCaptured = captured; }
void InputFeed::Reset() { Input::State() = InputState{}; }

}  // namespace engine

/*
 * Turns one finger's position into a move vector. The first pointer down claims the stick, and
 * other pointers are ignored until that one lifts or the component is disabled. Follow scales and
 * clamps the position; Feed is the single way out, which keeps the stored value, the knob and the
 * controller in step.
 */
#include "sdk/touch/TouchJoystick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "sdk/fpc/FirstPersonController.h"
#include "sdk/touch/TouchControls.h"

namespace sdk {

void TouchJoystick::OnPointerDown(const engine::PointerEvent& event) {
    if (finger != kNoFinger) return;  // a second finger on the stick changes nothing
    finger = event.pointerId;
    Follow(event.position);
}

void TouchJoystick::OnPointerDrag(const engine::PointerEvent& event) {
    if (event.pointerId == finger) Follow(event.position);
}

void TouchJoystick::OnPointerUp(const engine::PointerEvent& event) {
    if (event.pointerId != finger) return;
    finger = kNoFinger;
    Feed({0, 0});
}

void TouchJoystick::OnDisable() {
    // An idle, centred stick feeds nothing, so the controller's move input is left alone.
    if (finger == kNoFinger && current == engine::Vector2(0, 0)) return;
    finger = kNoFinger;
    Feed({0, 0});
}

void TouchJoystick::Follow(engine::Vector2 screenPoint) {
    engine::UIRect* base = GetComponent<engine::UIRect>();
    if (!base || radius <= 0) return;
    const engine::Canvas* canvas = base->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // With radius 120 and scale 2, a touch 120 pixels right of the centre gives 0.5; 480 pixels
    // gives 2, cut to 1.
    engine::Vector2 offset = (screenPoint - base->ScreenCenter()) / (radius * scale);
    if (const float length = glm::length(offset); length > 1) offset /= length;
    Feed(glm::length(offset) < deadZone ? engine::Vector2(0, 0) : offset);
}

void TouchJoystick::Feed(engine::Vector2 input) {
    current = input;
    if (knob) knob->anchoredPosition = input * radius;
    auto* controls = object().GetComponentInParent<TouchControls>();
    if (FirstPersonController* controller = controls ? controls->Controller() : nullptr) controller->SetMoveInput(input);
}

}  // namespace sdk

/*
 * Turns one finger's drag into look input, step by step. The first pointer down owns the area and
 * sets the starting point; each of its drags then sends the movement since the previous event, not
 * since the touch began.
 */
#include "sdk/touch/TouchLookArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "sdk/fpc/FirstPersonController.h"
#include "sdk/touch/TouchControls.h"

namespace sdk {

void TouchLookArea::OnPointerDown(const engine::PointerEvent& event) {
    if (finger != kNoFinger) return;
    finger = event.pointerId;
    last = event.position;
}

void TouchLookArea::OnPointerDrag(const engine::PointerEvent& event) {
    if (event.pointerId != finger) return;
    const engine::Vector2 moved = event.position - last;
    last = event.position;
    if (moved == engine::Vector2(0, 0)) return;
    const engine::Canvas* canvas = GetComponent<engine::UIRect>() ? GetComponent<engine::UIRect>()->canvas() : nullptr;
    // Without a canvas or a positive scale, pixels count as canvas units. At scale 2 and dragScale
    // 2/3, 30 pixels give 10.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    auto* controls = object().GetComponentInParent<TouchControls>();
    if (FirstPersonController* controller = controls ? controls->Controller() : nullptr)
        controller->AddLookInput(moved / scale * dragScale);
}

void TouchLookArea::OnPointerUp(const engine::PointerEvent& event) {
    if (event.pointerId == finger) finger = kNoFinger;
}

}  // namespace sdk

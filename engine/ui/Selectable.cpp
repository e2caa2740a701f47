/*
 * Tracks which single pointer holds an element and derives its tint from that. The pointer
 * callbacks filter events by pointer id and pass on only those of the holding pointer to OnPress,
 * OnDrag and OnRelease.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIComponents.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::CascadeAt(object()).interactable; }

Graphic* Selectable::TintTarget() const {
    // Only an unset reference falls through to the search; a set one is returned as get() gives
    // it, even when that is null.
    if (!targetGraphic.IsUnset()) return targetGraphic.get();
    for (const auto& component : object().Components())
        if (Graphic* graphic = ui::AsGraphic(*component)) return graphic;
    return nullptr;
}

Color Selectable::CurrentTint(bool groupsInteractable) const {
    if (!interactable || !groupsInteractable) return colors.disabledColor;
    if (IsPressed()) return colors.pressedColor;
    if (selected) return colors.selectedColor;
    return colors.normalColor;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // A second finger on an element already held changes nothing.
    if (pressedBy != kNotPressed || !IsInteractable()) return;
    pressedBy = event.pointerId;
    pointerOver = true;
    OnPress(event);
}

void Selectable::OnPointerDrag(const PointerEvent& event) {
    if (event.pointerId != pressedBy) return;
    pointerOver = event.over;
    OnDrag(event);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != pressedBy) return;
    // Cleared before OnRelease, so IsPressed() is already false there; event.over still tells
    // where the pointer was.
    pressedBy = kNotPressed;
    pointerOver = false;
    OnRelease(event);
}

// Forgets the press without calling OnRelease; later drag and up events of that pointer no longer
// match and are ignored.
void Selectable::OnDisable() {
    pressedBy = kNotPressed;
    pointerOver = false;
}

}  // namespace engine

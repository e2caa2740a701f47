/*
 * Fires onClick when a press ends over the button while it is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnRelease(const PointerEvent& event) {
    if (event.over && IsInteractable()) onClick.Invoke();
}

}  // namespace engine

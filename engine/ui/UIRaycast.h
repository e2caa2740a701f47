#pragma once
// Hit testing: what a touch at a screen point lands on. Canvases are tried top-most first and,
// within one, the element drawn last first. A graphic is touchable when it is active, enabled, a
// raycast target, and no canvas group above it turns blocksRaycasts off; the point must lie in its
// rectangle (rotation and scale included). A touchable graphic takes the touch even when nothing
// on it handles touches, so a plain panel over a button keeps the button from being pressed.
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class PointerHandler;

struct UIHit {
    Graphic* graphic = nullptr;         // the top-most touchable graphic, or nullptr
    PointerHandler* handler = nullptr;  // the nearest active, enabled handler on its object or above
    Canvas* canvas = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// Screen pixels, origin bottom-left. Lays the canvases out first.
UIHit RaycastUI(Vector2 screenPoint);

// Where a person would tap the handler: the centre of its object's UIRect on screen.
// False when the object has no UIRect.
bool TapPoint(PointerHandler& handler, Vector2& screenOut);
// A tap at its tap point would reach it (nothing covers it) and, for a button or slider, it is
// interactable. What the bot checks before it taps.
bool IsTapReachable(PointerHandler& handler);

}  // namespace engine

#pragma once
// A component that takes touches from the UI. UIInputSystem hit-tests each press, finds the
// top-most graphic under it and hands the press to the nearest active and enabled handler on that
// graphic's object or above it; that handler then gets the press until it ends. Buttons and
// sliders are handlers; on-screen sticks and look areas can be too.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;             // UIInputSystem::kMousePointerId for the mouse, else the finger id
    Vector2 position{0, 0};        // screen pixels, origin bottom-left
    Vector2 pressPosition{0, 0};   // where the press began
    // A hit test at `position` reaches this handler: the pointer is (still) over it and nothing
    // that blocks touches has come between. Always false for a cancelled touch.
    bool over = false;
};

class PointerHandler : public Component {
public:
    // The press frame.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Every later frame the press is held, moved or not.
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    // The press ended (released, or the touch was cancelled).
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

}  // namespace engine

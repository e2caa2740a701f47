#pragma once
// The look area: a finger dragged across it turns the player (sideways) and the camera (up and
// down), like the mouse does. The drag is measured in canvas units, so the same swipe across the
// screen turns the same angle on a small phone and on a large tablet.
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace sdk {

class TouchLookArea final : public engine::PointerHandler {
public:
    // Set in the scene: look input (mouse pixels) per canvas unit dragged; the controller's
    // sensitivity applies on top. A swipe across the 1080-unit short side of the screen turns as
    // far as the mouse moved across a 720-pixel-high window.
    float dragScale = 2.0f / 3.0f;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDisable() override { finger = kNoFinger; }

private:
    static constexpr int kNoFinger = -1000000;
    int finger = kNoFinger;
    engine::Vector2 last{0, 0};
};

}  // namespace sdk

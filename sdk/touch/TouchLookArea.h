#pragma once
// The look area: a finger dragged across it turns the player (sideways) and the camera (up and
// down), by the drag in screen pixels, like the mouse does.
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace sdk {

class TouchLookArea final : public engine::PointerHandler {
public:
    // Set in the scene: look input per pixel dragged (the controller's sensitivity applies on top).
    float dragScale = 1;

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

#pragma once
// The walk stick: a touch that starts on the stick's base drags its knob up to `radius` from the
// centre; the offset, -1..1 on each axis (x right, y forward), is the controller's move input.
// Lifting the finger, or the panel going away, recentres the knob and stops the player.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class UIRect;
}

namespace sdk {

class TouchJoystick final : public engine::PointerHandler {
public:
    // Set in the scene.
    engine::Ref<engine::UIRect> knob;  // moved with the finger, in its parent (the base)
    float radius = 120;                // canvas units the knob travels from the centre
    float deadZone = 0.1f;             // smaller offsets (fractions of the radius) count as none

    // The move input it last gave.
    engine::Vector2 value() const { return current; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDisable() override;

private:
    void Follow(engine::Vector2 screenPoint);
    void Feed(engine::Vector2 input);

    static constexpr int kNoFinger = -1000000;
    int finger = kNoFinger;  // the pointer that holds the stick
    engine::Vector2 current{0, 0};
};

}  // namespace sdk

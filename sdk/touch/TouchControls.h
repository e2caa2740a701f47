#pragma once
// The on-screen touch controls: one panel holding a joystick (walk) and a look area (turn), both
// feeding the first-person controller. The HUD switches the panel's object off and on; switched
// off, the controls let go of their touches and the player stops.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace sdk {

class FirstPersonController;

class TouchControls final : public engine::Component {
public:
    // Set in the scene. Unset: the scene's first-person controller, found when first needed.
    engine::Ref<FirstPersonController> controller;

    // What the joystick and the look area feed, or nullptr (logged once) when the scene has none.
    FirstPersonController* Controller();

private:
    bool warnedMissing = false;
};

}  // namespace sdk

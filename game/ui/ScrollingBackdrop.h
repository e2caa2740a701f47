#pragma once
// The main menu's live street: its children drift towards the camera along -Z, and one that has
// passed `behindZ` jumps `wrapLength` ahead, so a short row of buildings reads as an endless slow
// drive. It only moves transforms: nothing to load, nothing allocated per frame.
#include "engine/core/Component.h"

namespace game {

class ScrollingBackdrop final : public engine::Component {
public:
    // Set in the scene.
    float metresPerSecond = 1.5f;
    float wrapLength = 96;  // metres: the children's spacing times their count along the row
    float behindZ = -12;    // local metres: past this a child is behind the camera

    void Update() override;

    static void Reflect();
};

}  // namespace game

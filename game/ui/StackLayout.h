#pragma once
// Lines up the active children of a list (shop rows, cart rows, slots) one step apart from the
// first position, every frame, so rows added or removed at run time close up by themselves.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class StackLayout final : public engine::Component {
public:
    // Set in the scene, canvas units.
    engine::Vector2 start{0, 0};  // the first child's anchored position
    engine::Vector2 step{0, -100};  // from one child to the next

    void Update() override;

    static void Reflect();
};

}  // namespace game

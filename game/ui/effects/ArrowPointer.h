#pragma once
// A pointing arrow that bobs back and forth along X, Y or both, forever.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ArrowPointer final : public engine::Component {
public:
    enum class MoveDirection { X = 0, Y = 1, Both = 2 };

    // Set in the scene.
    MoveDirection moveDirection = MoveDirection::Y;
    float moveDistance = 30;  // local units from the resting place
    float duration = 0.5f;    // one way, seconds

    void Start() override;

    static void Reflect();

private:
    engine::Vector3 startPos{0, 0, 0};
};

}  // namespace game

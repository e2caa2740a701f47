#include "game/ui/effects/ArrowPointer.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void ArrowPointer::Start() {
    using engine::Ease;
    using engine::LoopType;
    startPos = transform().localPosition();
    // Both loops run side by side, so Both bobs diagonally.
    if (moveDirection != MoveDirection::X)
        engine::Tweens::MoveLocalY(transform(), startPos.y + moveDistance, duration)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    if (moveDirection != MoveDirection::Y)
        engine::Tweens::MoveLocalX(transform(), startPos.x + moveDistance, duration)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace game

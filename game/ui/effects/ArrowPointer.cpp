#include "game/ui/effects/ArrowPointer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIRect.h"

namespace game {

void ArrowPointer::Start() {
    using engine::Ease;
    using engine::LoopType;
    // An arrow shown for the first time has never been laid out: bobbing about its unplaced
    // position would pin it to the middle of its parent.
    if (auto* rect = object().GetComponent<engine::UIRect>()) rect->UpdateLayout();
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

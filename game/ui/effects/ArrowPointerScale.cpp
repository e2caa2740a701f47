#include "game/ui/effects/ArrowPointerScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void ArrowPointerScale::Start() {
    originalScale = transform().localScale();
    engine::Vector3 target = originalScale;
    if (scaleDirection != ScaleDirection::Y) target.x *= scaleAmount;
    if (scaleDirection != ScaleDirection::X) target.y *= scaleAmount;
    engine::Tweens::Scale(transform(), target, duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game

/*
 * Starts one endless tween that swings the object's local scale between its initial value and a
 * multiple of it on the chosen axes.
 */
#include "game/ui/effects/ArrowPointerScale.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"

namespace game {

void ArrowPointerScale::Start() {
    originalScale = transform().localScale();
    engine::Vector3 target = originalScale;
    // Each test rules out only the other axis, so Both passes the two: scale (2, 3) with amount
    // 1.5 gives (3, 4.5), and X alone gives (3, 3).
    if (scaleDirection != ScaleDirection::Y) target.x *= scaleAmount;
    if (scaleDirection != ScaleDirection::X) target.y *= scaleAmount;
    engine::Tweens::Scale(transform(), target, duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ArrowPointerScale::Reflect() {
    engine::ReflectEnum<ScaleDirection>(
        "ArrowPointerScale.ScaleDirection",
        {{"X", ScaleDirection::X}, {"Y", ScaleDirection::Y}, {"Both", ScaleDirection::Both}});
    engine::Reflect<ArrowPointerScale>("ArrowPointerScale")
        .Field("scaleDirection", &ArrowPointerScale::scaleDirection)
        .Field("scaleAmount", &ArrowPointerScale::scaleAmount)
        .Field("duration", &ArrowPointerScale::duration);
}

}  // namespace game

/*
 * Grows a panel past its resting size and settles it back while fading it in. OnCreate stores the
 * authored scale and hides the panel, and each AnimateIn hides it again before playing, so a
 * repeated entrance starts from zero.
 */
#include "game/ui/effects/PanelBounceAnimator.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/ui/effects/PanelFades.h"

namespace game {

using engine::Tweens::Scale;

void PanelBounceAnimator::OnCreate() {
    canvasGroup = &panel::OwnCanvasGroup(*this);
    originalScale = transform().localScale();
    transform().SetLocalScale({0, 0, 0});
    panel::Hide(*this, *canvasGroup);
}

void PanelBounceAnimator::AnimateIn() {
    if (!canvasGroup) return;
    panel::Hide(*this, *canvasGroup);
    transform().SetLocalScale({0, 0, 0});
    // The two steps split duration 60/40. With the defaults the panel reaches 1.2 times its
    // resting scale in 0.3 s and settles in 0.2 s, so the 0.5 s fade, and with it the switch to
    // touchable, ends together with the movement.
    engine::Tweens::Sequence()
        .Append(Scale(transform(), originalScale * overshoot, duration * 0.6f).SetEase(easeType))
        .Append(Scale(transform(), originalScale, duration * 0.4f).SetEase(engine::Ease::OutCubic));
    panel::FadeInThenTouchable(*canvasGroup, duration);
}

void PanelBounceAnimator::Reflect() {
    engine::Reflect<PanelBounceAnimator>("PanelBounceAnimator")
        .Field("duration", &PanelBounceAnimator::duration)
        .Field("overshoot", &PanelBounceAnimator::overshoot)
        .Field("easeType", &PanelBounceAnimator::easeType)
        .Method("AnimateIn", &PanelBounceAnimator::AnimateIn);
}

}  // namespace game

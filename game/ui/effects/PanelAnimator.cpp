/*
 * Scales a panel up from zero while fading it in, and reverses both on request. OnCreate stores
 * the authored scale and hides the panel, AnimateIn replays the entrance from that hidden pose,
 * and AnimateOut reports through onCloseComplete once its fade ends.
 */
#include "game/ui/effects/PanelAnimator.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/ui/effects/PanelFades.h"

namespace game {

using engine::Tweens::Fade;
using engine::Tweens::Scale;

void PanelAnimator::OnCreate() {
    canvasGroup = &panel::OwnCanvasGroup(*this);
    // Must be read before the next line zeroes the scale, or the entrance would grow towards
    // nothing.
    originalScale = transform().localScale();
    transform().SetLocalScale({0, 0, 0});
    panel::Hide(*this, *canvasGroup);
}

void PanelAnimator::AnimateIn() {
    if (!canvasGroup) return;
    // Hide kills tweens on this transform and group, so it has to come before the new ones are
    // created.
    panel::Hide(*this, *canvasGroup);
    transform().SetLocalScale({0, 0, 0});
    Scale(transform(), originalScale, duration).SetEase(easeType);
    panel::FadeInThenTouchable(*canvasGroup, duration);
}

void PanelAnimator::AnimateOut() {
    if (!canvasGroup) return;
    panel::KillTweens(*this, *canvasGroup);
    // Touches stop as the exit begins, so a shrinking panel cannot be pressed.
    panel::SetTouchable(*canvasGroup, false);
    Scale(transform(), engine::Vector3{0, 0, 0}, duration).SetEase(engine::Ease::InBack);
    const engine::Ref<PanelAnimator> self(this);
    Fade(*canvasGroup, 0, duration).OnComplete([self] {
        if (self) self->onCloseComplete.Invoke();
    });
}

void PanelAnimator::Reflect() {
    engine::Reflect<PanelAnimator>("PanelAnimator")
        .Field("duration", &PanelAnimator::duration)
        .Field("easeType", &PanelAnimator::easeType)
        .Field("onCloseComplete", &PanelAnimator::onCloseComplete)
        .Method("AnimateIn", &PanelAnimator::AnimateIn)
        .Method("AnimateOut", &PanelAnimator::AnimateOut);
}

}  // namespace game

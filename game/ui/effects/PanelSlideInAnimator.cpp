/*
 * Slides a panel between its resting place and an offset while fading it, and raises an event a
 * short delay after each direction finishes. OnCreate records the resting position that both
 * directions are measured from. The fade's completion drives what follows, so the events also
 * arrive for a panel that has no UIRect and only fades.
 */
#include "game/ui/effects/PanelSlideInAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITweens.h"
#include "game/ui/effects/PanelFades.h"

namespace game {

using engine::Tweens::DelayedCall;
using engine::Tweens::Fade;
using engine::Tweens::MoveAnchored;

void PanelSlideInAnimator::OnCreate() {
    canvasGroup = &panel::OwnCanvasGroup(*this);
    rectTransform = GetComponent<engine::UIRect>();
    if (!rectTransform) {
        engine::Log::Warning("'{}' slides a panel without a UIRect; it only fades", object().name);
    } else {
        // Saved before the shift, because later entrances and exits add slideFrom to this value.
        // With the default offset, a panel resting at (100, 40) starts at (-400, 40).
        originalPosition = rectTransform->anchoredPosition;
        rectTransform->anchoredPosition = originalPosition + slideFrom;
    }
    // Touches are left as authored until the first entrance.
    canvasGroup->alpha = 0;
}

void PanelSlideInAnimator::AnimateIn() {
    if (!canvasGroup) return;
    panel::KillTweens(*this, *canvasGroup);
    canvasGroup->alpha = 0;
    if (rectTransform) {
        rectTransform->anchoredPosition = originalPosition + slideFrom;
        MoveAnchored(*rectTransform, originalPosition, duration).SetEase(easeType);
    }
    const engine::Ref<PanelSlideInAnimator> self(this);
    Fade(*canvasGroup, 1, duration).OnComplete([self] {
        if (!self) return;
        panel::SetTouchable(*self->canvasGroup, true);
        // The delay is counted from the end of the fade, so with the defaults listeners hear about
        // 0.8 s after the start. The Ref is tested again inside because the component may go away
        // during the wait.
        DelayedCall(self->openCompleteDelay, [self] { if (self) self->onOpenComplete.Invoke(); }, true).SetLink(*self);
    });
}

void PanelSlideInAnimator::AnimateOut() {
    if (!canvasGroup) return;
    panel::KillTweens(*this, *canvasGroup);
    // Unlike the entrance, which enables touches at its end, the exit disables them at once.
    panel::SetTouchable(*canvasGroup, false);
    if (rectTransform)
        MoveAnchored(*rectTransform, originalPosition + slideFrom, duration).SetEase(engine::Ease::InCubic);
    const engine::Ref<PanelSlideInAnimator> self(this);
    // Nothing here deactivates the object; a listener on onCloseComplete can do so once the panel
    // is out.
    Fade(*canvasGroup, 0, duration).OnComplete([self] {
        if (!self) return;
        DelayedCall(self->closeCompleteDelay, [self] { if (self) self->onCloseComplete.Invoke(); }, true).SetLink(*self);
    });
}

void PanelSlideInAnimator::Reflect() {
    engine::Reflect<PanelSlideInAnimator>("PanelSlideInAnimator")
        .Field("duration", &PanelSlideInAnimator::duration)
        .Field("slideFrom", &PanelSlideInAnimator::slideFrom)
        .Field("easeType", &PanelSlideInAnimator::easeType)
        .Field("openCompleteDelay", &PanelSlideInAnimator::openCompleteDelay)
        .Field("closeCompleteDelay", &PanelSlideInAnimator::closeCompleteDelay)
        .Field("onOpenComplete", &PanelSlideInAnimator::onOpenComplete)
        .Field("onCloseComplete", &PanelSlideInAnimator::onCloseComplete)
        .Method("AnimateIn", &PanelSlideInAnimator::AnimateIn)
        .Method("AnimateOut", &PanelSlideInAnimator::AnimateOut);
}

}  // namespace game

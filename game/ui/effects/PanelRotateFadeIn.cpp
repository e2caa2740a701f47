/*
 * Turns a panel from startRotation to upright while fading it in. OnCreate sets the tilted, hidden
 * pose, and AnimateIn restores it before each entrance, so replays look alike.
 */
#include "game/ui/effects/PanelRotateFadeIn.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/ui/effects/PanelFades.h"

namespace game {

void PanelRotateFadeIn::OnCreate() {
    canvasGroup = &panel::OwnCanvasGroup(*this);
    transform().SetLocalEulerAngles(startRotation);
    panel::Hide(*this, *canvasGroup);
}

void PanelRotateFadeIn::AnimateIn() {
    if (!canvasGroup) return;
    panel::Hide(*this, *canvasGroup);
    transform().SetLocalEulerAngles(startRotation);
    // The target is zero rotation, not the authored one, so a panel placed at an angle in the
    // scene still ends upright.
    engine::Tweens::RotateLocal(transform(), engine::Vector3{0, 0, 0}, duration).SetEase(easeType);
    // The fade runs linearly for the same duration as the turn, whatever easeType is, and touches
    // begin when it ends.
    panel::FadeInThenTouchable(*canvasGroup, duration).SetEase(engine::Ease::Linear);
}

void PanelRotateFadeIn::Reflect() {
    engine::Reflect<PanelRotateFadeIn>("PanelRotateFadeIn")
        .Field("duration", &PanelRotateFadeIn::duration)
        .Field("startRotation", &PanelRotateFadeIn::startRotation)
        .Field("easeType", &PanelRotateFadeIn::easeType)
        .Method("AnimateIn", &PanelRotateFadeIn::AnimateIn);
}

}  // namespace game

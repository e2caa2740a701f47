/*
 * Holds the canvas group steps shared by the panel animators. An entrance typically calls Hide,
 * which clears old tweens and touches, then starts its own movement and FadeInThenTouchable beside
 * it.
 */
#include "game/ui/effects/PanelFades.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace game::panel {

engine::CanvasGroup& OwnCanvasGroup(engine::Component& animator) {
    if (auto* group = animator.GetComponent<engine::CanvasGroup>()) return *group;
    engine::Log::Warning("'{}' animates a panel without a CanvasGroup; one was added", animator.object().name);
    return animator.object().AddComponent<engine::CanvasGroup>();
}

void SetTouchable(engine::CanvasGroup& group, bool touchable) {
    group.interactable = touchable;
    group.blocksRaycasts = touchable;
}

// Movement tweens are filed under the transform and fades under the group, so both targets have to
// be cleared.
void KillTweens(engine::Component& animator, engine::CanvasGroup& group) {
    engine::Tweens::Kill(animator.transform());
    engine::Tweens::Kill(group);
}

void Hide(engine::Component& animator, engine::CanvasGroup& group) {
    KillTweens(animator, group);
    group.alpha = 0;
    SetTouchable(group, false);
}

// Returns the tween so that a caller can still adjust it, as PanelRotateFadeIn does with its ease.
engine::Tween FadeInThenTouchable(engine::CanvasGroup& group, float duration) {
    return engine::Tweens::Fade(group, 1, duration).OnComplete([&group] { SetTouchable(group, true); });
}

}  // namespace game::panel

#pragma once
// What every panel animator shares: the canvas group it fades, the hidden pose it starts from and
// the rule that a panel takes touches only once its entrance fade has finished.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace game::panel {

// The group on the animator's own object; one is added (with a warning) when the scene forgot it,
// so a panel without one still animates.
engine::CanvasGroup& OwnCanvasGroup(engine::Component& animator);

void SetTouchable(engine::CanvasGroup& group, bool touchable);

// Kills what a previous entrance or exit left running, so its completion cannot make the panel
// touchable early or fight the new move.
void KillTweens(engine::Component& animator, engine::CanvasGroup& group);

// KillTweens, then shows nothing and takes no touches.
void Hide(engine::Component& animator, engine::CanvasGroup& group);

// Fades the group in; it becomes touchable only when the fade completes.
engine::Tween FadeInThenTouchable(engine::CanvasGroup& group, float duration);

}  // namespace game::panel

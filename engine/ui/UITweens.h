#pragma once
// Tween shortcuts for UI elements, beside the ones in engine/tween/Tweens.h:
//
//   Tweens::MoveAnchored(rect, {0, 800}, 0.5f).SetEase(Ease::InOutQuad);
//   Tweens::Fade(group, 1, 0.2f).OnComplete([&] { group.interactable = group.blocksRaycasts = true; });
//   Tweens::ColorTo(label, {0, 0.5f, 0, 1}, 0.25f).SetLoops(2, LoopType::Yoyo);
//
// Targets, for Tweens::Kill: a UIRect's moves and scales target the element's Transform (the
// element's pose is its Transform), so Kill(rect.transform()) stops every pose tween on it;
// fades and colours target the group or graphic; slider values target the slider.
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Slider;
class UIRect;

namespace Tweens {

Tween MoveAnchored(UIRect& rect, Vector2 end, float duration);
// The element's local scale.
Tween Scale(UIRect& rect, const Vector3& end, float duration);
Tween Scale(UIRect& rect, float uniformEnd, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
// An image's or a text label's colour (every channel), or its alpha alone.
Tween ColorTo(Graphic& graphic, Color end, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
// Through SetValue: the slider's onValueChanged hears every step.
Tween Value(Slider& slider, float end, float duration);

}  // namespace Tweens
}  // namespace engine

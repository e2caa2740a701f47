/*
 * Each shortcut hands To a getter and a setter for one property, then sets the target by which the
 * tween can be killed. The lambdas hold references, so the element must stay alive for as long as
 * the tween may call them.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRect.h"

namespace engine::Tweens {

// Writes only the field; the element moves on screen at its next layout, where a changed field
// wins over a direct Transform move.
Tween MoveAnchored(UIRect& rect, Vector2 end, float duration) {
    return To([&rect] { return rect.anchoredPosition; }, [&rect](Vector2 at) { rect.anchoredPosition = at; }, end,
              duration)
        .SetTarget(rect.transform());
}

Tween Scale(UIRect& rect, const Vector3& end, float duration) { return Scale(rect.transform(), end, duration); }
Tween Scale(UIRect& rect, float uniformEnd, float duration) { return Scale(rect.transform(), uniformEnd, duration); }

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration)
        .SetTarget(group);
}

Tween ColorTo(Graphic& graphic, Color end, float duration) {
    return To([&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; }, end, duration)
        .SetTarget(graphic);
}

// Leaves red, green and blue alone, whereas ColorTo writes alpha too, so the two compete when run
// together on one graphic.
Tween Fade(Graphic& graphic, float alpha, float duration) {
    return To([&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; }, alpha, duration)
        .SetTarget(graphic);
}

Tween Value(Slider& slider, float end, float duration) {
    return To([&slider] { return slider.value(); }, [&slider](float v) { slider.SetValue(v); }, end, duration)
        .SetTarget(slider);
}

}  // namespace engine::Tweens

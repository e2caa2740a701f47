/*
 * Converts between a pointer position, a value in the range and the anchors that show it. A press
 * or drag goes through SetFromPointer to a fraction of the track, then through SetNormalizedValue
 * and SetValue, which stores it, moves the visuals and notifies. Reads go through Constrained.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsReversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

int Axis(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft ? 0 : 1;
}

}  // namespace

float Slider::Constrained(float value) const {
    // std::clamp needs its low bound not above the high one, so a range set with minValue above
    // maxValue is sorted first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    const float previous = this->value();
    SetValueWithoutNotify(value);
    // Compares constrained values: with wholeNumbers, going from 2.2 to 2.4 reads as 2 both times
    // and raises no event.
    if (this->value() != previous) onValueChanged.Invoke(this->value());
}

void Slider::SetValueWithoutNotify(float value) {
    current = Constrained(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    return InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float normalized) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(normalized))); }

void Slider::UpdateVisuals() {
    const int axis = Axis(direction);
    // Anchors run left to right and bottom to top, so reversed directions flip the fraction.
    // TopToBottom at 0.25 gives 0.75: the fill spans 0.75 to 1 and the handle sits at 0.75.
    const float at = IsReversed(direction) ? 1 - normalizedValue() : normalizedValue();
    if (UIRect* fill = fillRect.get()) {
        Vector2 low{0, 0}, high{1, 1};
        // The fill grows from the start end.
        if (IsReversed(direction)) low[axis] = at;
        else high[axis] = at;
        fill->anchorMin = low;
        fill->anchorMax = high;
    }
    if (UIRect* handle = handleRect.get()) {
        Vector2 low{0, 0}, high{1, 1};
        low[axis] = high[axis] = at;
        handle->anchorMin = low;
        handle->anchorMax = high;
    }
}

void Slider::OnPress(const PointerEvent& event) { SetFromPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.position); }

void Slider::SetFromPointer(Vector2 screenPoint) {
    UIRect* track = GetComponent<UIRect>();
    const UIRect* moving = handleRect ? handleRect.get() : fillRect.get();
    if (moving && moving->transform().parent())
        if (UIRect* parentRect = moving->transform().parent()->object().GetComponent<UIRect>()) track = parentRect;
    if (!track) return;

    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*track, screenPoint, local)) return;
    const UIRect::Area area = track->rect();
    const int axis = Axis(direction);
    const float length = axis == 0 ? area.width : area.height;
    // An empty track has no fraction to measure; this also keeps the division below from dividing
    // by zero.
    if (length <= 0) return;
    // A track 200 wide starting at -100 with the pointer at local 50 gives 150 / 200 = 0.75, or
    // 0.25 when reversed. Pointers beyond the ends stick to 0 or 1.
    const float along = Clamp01((local[axis] - area.min()[axis]) / length);
    SetNormalizedValue(IsReversed(direction) ? 1 - along : along);
}

}  // namespace engine

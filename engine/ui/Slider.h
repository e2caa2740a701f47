#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle stretched from the start to
// the value and a handle placed at it. Pressing or dragging on it sets the value from the pointer
// (along the handle's parent rectangle, else the fill's, else its own) while interactable.
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UIRect;

class Slider final : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Set in the scene.
    Ref<UIRect> fillRect;
    Ref<UIRect> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;  // the value is rounded to a whole number
    EventSlot<float> onValueChanged;

    // Constrained to the range (and rounded for whole numbers) as it is now.
    float value() const { return Constrained(current); }
    // Clamped to the range (and rounded for whole numbers); tells onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    // Moves the fill and the handle to the value: their anchors along the slider's axis.
    // The layout pass calls it before it lays them out.
    void UpdateVisuals();

protected:
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    friend void RegisterUITypes();

    float Constrained(float value) const;
    void SetFromPointer(Vector2 screenPoint);

    // As last set; read through value(), so a range set after it still constrains it.
    float current = 0;
};

}  // namespace engine

#pragma once
// What buttons and sliders share (they are the only kinds; the UI passes find them by exact
// type): the interactable switch, the colour tint that shows their state on a target graphic,
// press tracking and the selected state (the last element pressed).
//
// Tint: the target graphic is drawn with its colour multiplied by the state's colour, so tweens
// of the graphic's own colour keep working. Order: disabled (not interactable here or in a canvas
// group above), pressed (held and the pointer over it), selected, normal.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

class Selectable : public PointerHandler {
public:
    // Set in the scene.
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // unset: the graphic on this object; keep it on this object or below
    ColorBlock colors;

    // Its own switch and every canvas group above it.
    bool IsInteractable() const;
    // Held by a pointer that is over it.
    bool IsPressed() const { return pressedBy != kNotPressed && pointerOver; }
    bool IsSelected() const { return selected; }

    // The graphic that shows the tint, or nullptr.
    Graphic* TintTarget() const;
    // The tint for the current state, given whether the canvas groups above allow interaction.
    Color CurrentTint(bool groupsInteractable) const;

    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnDisable() override;

protected:
    Selectable() = default;

    // Only for a press that began while interactable, from the pointer that made it.
    virtual void OnPress(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnRelease(const PointerEvent& /*event*/) {}

private:
    friend class UIInputSystem;
    static constexpr int kNotPressed = -1000000;

    int pressedBy = kNotPressed;
    bool pointerOver = false;
    bool selected = false;
};

}  // namespace engine

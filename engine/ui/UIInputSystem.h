#pragma once
// The UI's claim on input: a frame system on FramePhase::Input. It lays nothing out on a frame
// without a press: the UI is laid out where it is hit, drawn or asked where it is. Register it
// after whatever feeds the frame's events (the window layer), so it sees them, and before
// anything reads Input::pointerOverUI:
//
//     UIInputSystem ui;  engine.AddSystem(FramePhase::Input, ui);
//
// Pointers are the left mouse button (ignored while the mouse is captured for looking around)
// and every touch. Each press is hit-tested (RaycastUI); when it lands on a touchable graphic the
// UI claims that pointer until it lifts, and Input::pointerOverUI is true on every frame a claimed
// pointer is down, the press and release frames included, so world input leaves it alone. The
// press goes to the handler the hit found (a button, a slider), which then follows the pointer
// until it lifts: OnPointerDown, OnPointerDrag each later frame, OnPointerUp.
//
// A press and release inside one frame (a quick tap) counts as both. A pad button with a
// PadShortcut taps its button that way, as pointer kPadPointerId, and so does A on the button a
// PadNavigation screen marks. The bot taps like a person:
// InputFeed::TouchDown(finger, point) in one frame and TouchUp in a later one, at TapPoint(button).
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

class UIInputSystem final : public FrameSystem {
public:
    static constexpr int kMousePointerId = -1;
    static constexpr int kPadPointerId = -2;

    void Step(FramePhase phase) override;

    // The pointer is down and the UI took it.
    bool IsPointerOverUI(int pointerId) const;

    // The last selectable a press landed on, while it stays the last press's target; a press
    // anywhere else (a plain panel, the world) clears it.
    Selectable* selected() const { return selection.get(); }
    void SetSelected(Selectable* selectable);

private:
    struct Sample {
        int id;
        Vector2 position;
        bool pressed;   // went down this frame (a pointer not tracked yet)
        bool released;  // came up this frame
        bool cancelled;
    };
    struct Pointer {
        int id;
        Vector2 pressPosition;
        Ref<PointerHandler> handler;
        bool claimed;  // the press landed on the UI
    };

    bool IsTracked(int pointerId) const;
    void CollectSamples();
    void Handle(const Sample& sample);
    Pointer& Press(const Sample& sample);
    PointerEvent EventFor(const Pointer& pointer, Vector2 position, bool over) const;

    std::vector<Sample> samples;
    std::vector<Pointer> pointers;
    Ref<Selectable> selection;
};

}  // namespace engine

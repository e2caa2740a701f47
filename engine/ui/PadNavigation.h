#pragma once
// A screen worked with a game pad alone: while a pad is the player's device, a frame marks one of
// the buttons and sliders under this object that a tap could reach. The d-pad or the left stick
// moves the mark to the nearest one that way, A taps the marked one as a finger would (through
// UIInputSystem, so the same hit test and clicks), and left and right move a marked slider.
// Buttons a panel covers are out of reach, so the panel on top is the one worked. B needs nothing
// here: it is the game's back control.
//
// Several screens may be open at once (a menu panel and a card over it): the mark goes among all
// their reachable buttons and starts on `firstFocus` of the screen opened last, when it can.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class PadNavigation final : public Component {
public:
    // Set in the scene.
    Ref<Selectable> firstFocus;  // optional: where the mark starts

    // The marked button or slider, or nullptr.
    static Selectable* Focused();
    // One input frame: moves the mark with the d-pad and stick, and returns what A taps this
    // frame (nullptr: nothing). UIInputSystem calls it after the canvases are laid out.
    static Selectable* Step();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

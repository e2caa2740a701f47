#pragma once
// A game pad button that presses the on-screen button (or any pointer handler) it sits on, or
// the first one below it (a slot's bag), the way a tap does: UIInputSystem taps the handler's tap
// point when the pad button goes down, so the press goes through the same hit test, interactable
// checks and clicks as a finger's. A hidden or covered button is not pressed. When several
// shortcuts share a pad button, the one enabled last whose button can be tapped takes the press:
// a panel opened over the play (the trunk, the pause screen) takes the pad first.
//
// `glyph` (optional) is a badge naming the pad button; it shows while a pad is the player's
// device, so the screen names the buttons the player is holding.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace engine {

class PointerHandler;

class PadShortcut final : public Component {
public:
    // Set in the scene.
    PadButton padButton = PadButton::A;
    Ref<SceneObject> glyph;

    // The handler a press of `button` taps this frame, or nullptr.
    static PointerHandler* Target(PadButton button);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace engine

#include "game/ui/ControlHint.h"

#include "engine/input/Input.h"

namespace game {

void ControlHint::OnEnable() { ShowFor(engine::Input::keyboardInUse()); }

void ControlHint::Update() { ShowFor(engine::Input::keyboardInUse()); }

void ControlHint::ShowFor(bool keyboard) {
    if (touchHint) touchHint->SetActive(!keyboard);
    if (keyboardHint) keyboardHint->SetActive(keyboard);
}

}  // namespace game

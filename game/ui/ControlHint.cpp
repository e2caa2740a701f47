#include "game/ui/ControlHint.h"

#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLabel.h"

namespace game {

void ControlHint::OnEnable() { ShowFor(engine::Input::keyboardInUse()); }

// The key is only chosen on the settings' page, which hides the hint: it is written when the hint
// turns to keys, not every frame.
void ControlHint::Update() {
    if (engine::Input::keyboardInUse() != showingKeyboard) ShowFor(!showingKeyboard);
}

void ControlHint::ShowFor(bool keyboard) {
    showingKeyboard = keyboard;
    if (touchHint) touchHint->SetActive(!keyboard);
    if (keyboardHint) keyboardHint->SetActive(keyboard);
    if (!keyboard || !keyboardLabel) return;
    for (int i = 0; i < static_cast<int>(engine::Control::Count); ++i) {
        const auto each = static_cast<engine::Control>(i);
        if (control != engine::ControlBindings::FileName(each)) continue;
        std::string text = keyboardText;
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, engine::KeyName(engine::ControlBindings::KeyFor(each)));
        keyboardLabel->text = std::move(text);
    }
}

}  // namespace game

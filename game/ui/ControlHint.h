#pragma once
// Shows the hint for the controls the player is using: the touch one on a touch screen (and with a
// pad, whose button presses the touch hint's button), the one that names a key once the player
// presses keys, and back at their next touch. The key hint names the key the player chose.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace engine {
class TextLabel;
}

namespace game {

class ControlHint final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> touchHint;
    engine::Ref<engine::SceneObject> keyboardHint;
    engine::Ref<engine::TextLabel> keyboardLabel;  // optional: written from keyboardText
    std::string keyboardText;                      // "{0}" stands for the key of `control`
    std::string control;                           // as ControlBindings names it: "Use"

    void OnEnable() override;
    void Update() override;

private:
    void ShowFor(bool keyboard);

    bool showingKeyboard = false;
};

}  // namespace game

#pragma once
// Shows the hint for the controls the player is using: the touch one on a touch screen, the one
// that names a key once the player presses keys, and back at their next touch.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ControlHint final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> touchHint;
    engine::Ref<engine::SceneObject> keyboardHint;

    void OnEnable() override;
    void Update() override;

private:
    void ShowFor(bool keyboard);
};

}  // namespace game

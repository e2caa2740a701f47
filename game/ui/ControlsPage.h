#pragma once
// The settings' controls page: every control with its key, which the player changes by tapping
// the key and pressing the new one; invert look up and down; back to the default controls. The
// bindings themselves live in the engine's ControlBindings, outside the preference store, so
// they survive restarts and a game-over wipe. The mouse and pad columns are fixed and written by
// the scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/ControlBindings.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class TextLabel;
}

namespace game {

class ControlsPage final : public engine::Component {
public:
    // One rebindable control's row.
    struct KeyRow {
        std::string control;  // as ControlBindings names it in its file: "MoveForward"
        engine::Ref<engine::TextLabel> keyLabel;
    };

    // Set in the scene.
    std::vector<KeyRow> rows;
    engine::Ref<engine::TextLabel> invertLabel;
    engine::Ref<engine::TextLabel> messageLabel;

    // Bound to each row's key button: the next key pressed becomes that control's.
    void ChooseKey(const std::string& control);
    void ToggleInvertLook();
    void ResetToDefaults();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void Say(const std::string& message);
    void StopChoosing();

    std::optional<engine::Control> choosing;
};

}  // namespace game

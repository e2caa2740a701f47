#pragma once
// The settings' controls page: every control with its key and pad button, which the player
// changes by tapping one and pressing the new key or button (the other device's press leaves it
// as it was, so a player with only a pad is never stuck waiting for a key); invert look up and
// down; back to the default controls. The bindings themselves live in the engine's
// ControlBindings, outside the preference store, so they survive restarts and a game-over wipe.
// The mouse column, and the pad column of controls that are not the player's, are written by
// the scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"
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
        engine::Ref<engine::TextLabel> padLabel;  // optional: a control with a pad button
    };

    // Set in the scene.
    std::vector<KeyRow> rows;
    engine::Ref<engine::TextLabel> invertLabel;
    engine::Ref<engine::TextLabel> messageLabel;

    // Bound to each row's key button: the next key pressed becomes that control's.
    void ChooseKey(const std::string& control);
    // Bound to each row's pad button: the next pad button pressed becomes that control's.
    void ChoosePadButton(const std::string& control);
    void ToggleInvertLook();
    void ResetToDefaults();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect();

private:
    struct Choice {
        engine::Control control;
        bool padButton;  // else a key
        int sinceFrame;  // presses of this frame chose the row, not the binding
    };

    void Choose(const std::string& name, bool padButton);
    // What the refused or taken choice tells the player.
    void SayRebound(engine::Control control, const std::string& name, std::optional<engine::Control> holder);
    void Refresh();
    void Say(const std::string& message);
    void StopChoosing();

    std::optional<Choice> choosing;
};
CURBSIDE_RECORD(ControlsPage::KeyRow, control, keyLabel, padLabel);

}  // namespace game

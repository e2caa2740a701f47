#include "game/ui/ControlsPage.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/data/StringTable.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLabel.h"

#include <fmt/format.h>

namespace game {

using engine::Control;
using engine::ControlBindings;

namespace {

std::optional<Control> ControlNamed(const std::string& name) {
    for (int i = 0; i < static_cast<int>(Control::Count); ++i)
        if (name == ControlBindings::FileName(static_cast<Control>(i))) return static_cast<Control>(i);
    return std::nullopt;
}

// The key that went down this frame, if any; the first of several.
std::optional<engine::Key> KeyPressed() {
    for (int i = 0; i < static_cast<int>(engine::Key::Count); ++i)
        if (engine::Input::GetKeyDown(static_cast<engine::Key>(i))) return static_cast<engine::Key>(i);
    return std::nullopt;
}

std::optional<engine::PadButton> PadButtonPressed() {
    for (int i = 0; i < static_cast<int>(engine::PadButton::Count); ++i)
        if (engine::Input::GetPadButtonDown(static_cast<engine::PadButton>(i)))
            return static_cast<engine::PadButton>(i);
    return std::nullopt;
}

}  // namespace

void ControlsPage::OnEnable() {
    Say("");
    Refresh();
}

void ControlsPage::OnDisable() { StopChoosing(); }

void ControlsPage::ChooseKey(const std::string& name) { Choose(name, false); }
void ControlsPage::ChoosePadButton(const std::string& name) { Choose(name, true); }

void ControlsPage::Choose(const std::string& name, bool padButton) {
    const std::optional<Control> control = ControlNamed(name);
    if (!control) {
        engine::Log::Warning("ControlsPage: no control named '{}'", name);
        return;
    }
    choosing = Choice{*control, padButton, engine::Input::State().frames};
    ControlBindings::SetChoosing(true);
    Refresh();
    Say(engine::FormatText(padButton ? "press_a_pad_button_for" : "press_a_key_for", ControlBindings::Title(*control)));
}

void ControlsPage::Update() {
    if (!choosing || choosing->sinceFrame == engine::Input::State().frames) return;
    const std::optional<engine::Key> key = KeyPressed();
    const std::optional<engine::PadButton> button = PadButtonPressed();
    if (!key && !button) return;
    const Choice choice = *choosing;
    StopChoosing();
    if (choice.padButton && button)
        SayRebound(choice.control, engine::PadButtonName(*button), ControlBindings::Rebind(choice.control, *button));
    else if (!choice.padButton && key)
        SayRebound(choice.control, engine::KeyName(*key), ControlBindings::Rebind(choice.control, *key));
    else
        Say(engine::FormatText("control_unchanged", ControlBindings::Title(choice.control)));
    Refresh();
}

void ControlsPage::SayRebound(Control control, const std::string& name, std::optional<Control> holder) {
    if (!holder) {
        engine::Log::Info("Controls: {} is now {}", ControlBindings::FileName(control), name);
        Say(engine::FormatText("control_is_now", ControlBindings::Title(control), name));
    } else if (*holder == control) {
        Say(engine::FormatText("is_kept_for_the_game", name));
    } else {
        Say(engine::FormatText("is_already_the_key_for", name, ControlBindings::Title(*holder)));
    }
}

void ControlsPage::ToggleInvertLook() {
    ControlBindings::SetInvertLook(!ControlBindings::invertLook());
    Refresh();
}

void ControlsPage::ResetToDefaults() {
    StopChoosing();
    ControlBindings::ResetToDefaults();
    Say(engine::Text("the_default_controls_are_back"));
    Refresh();
}

void ControlsPage::StopChoosing() {
    if (choosing) ControlBindings::SetChoosing(false);
    choosing.reset();
}

void ControlsPage::Refresh() {
    for (const KeyRow& row : rows) {
        const std::optional<Control> control = ControlNamed(row.control);
        if (!control) continue;
        const bool choosingKey = choosing && choosing->control == *control && !choosing->padButton;
        const bool choosingPad = choosing && choosing->control == *control && choosing->padButton;
        if (row.keyLabel) {
            // The chosen key and the first that always works beside it: the cell has room for two.
            std::string keys = engine::KeyName(ControlBindings::KeyFor(*control));
            if (const std::vector<engine::Key> fixed = ControlBindings::FixedKeysFor(*control); !fixed.empty())
                keys += fmt::format(" / {}", engine::KeyName(fixed.front()));
            row.keyLabel->text = choosingKey ? "..." : keys;
        }
        if (row.padLabel) {
            const std::optional<engine::PadButton> button = ControlBindings::PadButtonFor(*control);
            row.padLabel->text = choosingPad ? "..." : button ? engine::PadButtonName(*button) : "";
        }
    }
    if (invertLabel)
        invertLabel->text = engine::Text(ControlBindings::invertLook() ? "invert_look_on" : "invert_look_off");
}

void ControlsPage::Say(const std::string& message) {
    if (messageLabel) messageLabel->text = message;
}

void ControlsPage::Reflect() {
    engine::Reflect<ControlsPage>("ControlsPage")
        .Field("rows", &ControlsPage::rows)
        .Field("invertLabel", &ControlsPage::invertLabel)
        .Field("messageLabel", &ControlsPage::messageLabel)
        .Method("ChooseKey", &ControlsPage::ChooseKey)
        .Method("ChoosePadButton", &ControlsPage::ChoosePadButton)
        .Method("ToggleInvertLook", &ControlsPage::ToggleInvertLook)
        .Method("ResetToDefaults", &ControlsPage::ResetToDefaults);
}

}  // namespace game

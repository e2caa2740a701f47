/*
 * Lets the player rebind keys, with choosing as the state of the page: empty when idle, or the
 * control that waits for a key. ChooseKey sets it, Update waits for a key press and hands it to
 * ControlBindings, and StopChoosing ends the wait. Refresh then rewrites the labels from the
 * bindings, so the page keeps no copy of them.
 */
#include "game/ui/ControlsPage.h"

#include "engine/core/Log.h"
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

// The key went down this frame, if any; the first of several.
std::optional<engine::Key> KeyPressed() {
    // When several keys go down in one frame, the order of the enum decides.
    for (int i = 0; i < static_cast<int>(engine::Key::Count); ++i)
        if (engine::Input::GetKeyDown(static_cast<engine::Key>(i))) return static_cast<engine::Key>(i);
    return std::nullopt;
}

}  // namespace

void ControlsPage::OnEnable() {
    Say("");
    Refresh();
}

// Leaving the page in the middle of a choice must also end the choosing mode in ControlBindings,
// which would otherwise stay on.
void ControlsPage::OnDisable() { StopChoosing(); }

void ControlsPage::ChooseKey(const std::string& name) {
    const std::optional<Control> control = ControlNamed(name);
    if (!control) {
        engine::Log::Warning("ControlsPage: no control named '{}'", name);
        return;
    }
    // Tapping another row while one waits simply moves the wait to the new control.
    choosing = control;
    ControlBindings::SetChoosing(true);
    Refresh();
    Say(fmt::format("Press a key for {}", ControlBindings::Title(*control)));
}

void ControlsPage::Update() {
    if (!choosing) return;
    const std::optional<engine::Key> key = KeyPressed();
    if (!key) return;
    // Copied first, because StopChoosing empties choosing.
    const Control control = *choosing;
    StopChoosing();
    // An empty result means the key was bound. Otherwise the result names the control that holds
    // the key, and getting the same control back means the key is reserved.
    if (const std::optional<Control> holder = ControlBindings::Rebind(control, *key)) {
        Say(*holder == control ? fmt::format("{} is kept for the game", engine::KeyName(*key))
                               : fmt::format("{} is already the key for {}", engine::KeyName(*key),
                                             ControlBindings::Title(*holder)));
    } else {
        engine::Log::Info("Controls: {} is now {}", ControlBindings::FileName(control), engine::KeyName(*key));
        Say(fmt::format("{}: {}", ControlBindings::Title(control), engine::KeyName(*key)));
    }
    Refresh();
}

void ControlsPage::ToggleInvertLook() {
    ControlBindings::SetInvertLook(!ControlBindings::invertLook());
    Refresh();
}

void ControlsPage::ResetToDefaults() {
    // Ends the wait first, so that Refresh shows the default key and not the dots.
    StopChoosing();
    ControlBindings::ResetToDefaults();
    Say("The default controls are back");
    Refresh();
}

void ControlsPage::StopChoosing() {
    if (choosing) ControlBindings::SetChoosing(false);
    choosing.reset();
}

void ControlsPage::Refresh() {
    for (const KeyRow& row : rows) {
        const std::optional<Control> control = ControlNamed(row.control);
        if (!row.keyLabel || !control) continue;
        // The row's control is known to have a value here, so an empty choosing matches no row.
        if (control == choosing) {
            row.keyLabel->text = "...";
            continue;
        }
        const engine::Key key = ControlBindings::KeyFor(*control);
        const std::optional<engine::Key> fixed = ControlBindings::FixedKeyFor(*control);
        // A fixed key is shown only if it differs: K with fixed key F reads "K / F", while K with
        // fixed key K reads just "K".
        row.keyLabel->text = fixed && *fixed != key ? fmt::format("{} / {}", engine::KeyName(key), engine::KeyName(*fixed))
                                                    : engine::KeyName(key);
    }
    if (invertLabel) invertLabel->text = ControlBindings::invertLook() ? "Invert look: On" : "Invert look: Off";
}

void ControlsPage::Say(const std::string& message) {
    if (messageLabel) messageLabel->text = message;
}

}  // namespace game

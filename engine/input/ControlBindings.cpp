#include "engine/input/ControlBindings.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/StringTable.h"
#include "engine/data/TextFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr int kControls = static_cast<int>(Control::Count);

// Key::Count marks an unused place.
struct ControlInfo {
    const char* fileName;
    const char* titleKey;  // in the string table
    Key defaultKey;
    std::array<Key, 2> fixedKeys;
    std::optional<PadButton> defaultPadButton;
};

constexpr Key kNone = Key::Count;

// Walking on a pad is the left stick; the d-pad walks too, for pads whose stick drifts.
constexpr std::array<ControlInfo, kControls> kControlInfo = {{
    {"MoveForward", "walk_forward", Key::W, {Key::Up, kNone}, PadButton::DPadUp},
    {"MoveBack", "walk_back", Key::S, {Key::Down, kNone}, PadButton::DPadDown},
    {"MoveLeft", "walk_left", Key::A, {Key::Left, kNone}, PadButton::DPadLeft},
    {"MoveRight", "walk_right", Key::D, {Key::Right, kNone}, PadButton::DPadRight},
    {"Run", "run", Key::LeftShift, {kNone, kNone}, PadButton::LeftStick},
    {"Jump", "jump", Key::Space, {kNone, kNone}, PadButton::Y},
    {"Use", "open_the_shop", Key::E, {kNone, kNone}, std::nullopt},
    {"Back", "pause_and_back", Key::Escape, {Key::Escape, Key::Back}, PadButton::B},
}};

// F1 opens the debug overlay and F11 and Alt+Enter switch full screen, whatever the controls say.
constexpr std::array kKeptKeys = {Key::F1, Key::F11, Key::Enter, Key::LeftAlt};
// The HUD's own pad buttons: A presses what the aim shows, X drops, the shoulders work the
// trunk and the bags, Start pauses; Guide belongs to the system.
constexpr std::array kKeptPadButtons = {
    PadButton::A, PadButton::X, PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::Start, PadButton::Guide};

bool Kept(Key key) { return std::find(kKeptKeys.begin(), kKeptKeys.end(), key) != kKeptKeys.end(); }
bool Kept(PadButton button) {
    return std::find(kKeptPadButtons.begin(), kKeptPadButtons.end(), button) != kKeptPadButtons.end();
}

// The file's form: each control's key and pad button by name.
struct PadFile {
    std::string MoveForward, MoveBack, MoveLeft, MoveRight, Run, Jump, Use, Back;
};
CURBSIDE_RECORD(PadFile, MoveForward, MoveBack, MoveLeft, MoveRight, Run, Jump, Use, Back);
struct ControlsFile {
    std::string MoveForward, MoveBack, MoveLeft, MoveRight, Run, Jump, Use, Back;
    bool invertLook = false;
    PadFile pad;
};
CURBSIDE_RECORD(ControlsFile, MoveForward, MoveBack, MoveLeft, MoveRight, Run, Jump, Use, Back, invertLook, pad);

template <typename File>
std::array<std::string*, kControls> FileFields(File& file) {
    return {&file.MoveForward, &file.MoveBack, &file.MoveLeft, &file.MoveRight, &file.Run, &file.Jump, &file.Use, &file.Back};
}

struct Table {
    std::array<Key, kControls> keys{};
    std::array<std::optional<PadButton>, kControls> padButtons{};
    bool invertLook = false;
    std::filesystem::path file;
    bool choosing = false;
    int choiceEndedOnFrame = -1;
};

Table Defaults() {
    Table table;
    for (int i = 0; i < kControls; ++i) {
        table.keys[i] = kControlInfo[i].defaultKey;
        table.padButtons[i] = kControlInfo[i].defaultPadButton;
    }
    return table;
}

Table& Current() {
    static Table table = Defaults();
    return table;
}

const ControlInfo& Info(Control control) { return kControlInfo[static_cast<int>(control)]; }

bool IsFixedKeyOf(int control, Key key) {
    const auto& fixed = kControlInfo[control].fixedKeys;
    return key != kNone && std::find(fixed.begin(), fixed.end(), key) != fixed.end();
}

// The player's keys and buttons, or nullopt when the file binds one twice, names an unknown
// one, or one kept for the game.
std::optional<Table> FromFile(const ControlsFile& file) {
    Table table = Defaults();
    ControlsFile copy = file;
    const auto keys = FileFields(copy);
    const auto buttons = FileFields(copy.pad);
    for (int i = 0; i < kControls; ++i) {
        if (!keys[i]->empty()) {
            const std::optional<Key> key = KeyNamed(*keys[i]);
            if (!key || Kept(*key)) return std::nullopt;
            table.keys[i] = *key;
        }
        if (!buttons[i]->empty()) {
            const std::optional<PadButton> button = PadButtonNamed(*buttons[i]);
            if (!button || Kept(*button)) return std::nullopt;
            table.padButtons[i] = *button;
        }
    }
    for (int i = 0; i < kControls; ++i)
        for (int j = 0; j < kControls; ++j)
            if (i != j && (table.keys[i] == table.keys[j] || IsFixedKeyOf(j, table.keys[i]) ||
                           (table.padButtons[i] && table.padButtons[i] == table.padButtons[j])))
                return std::nullopt;
    table.invertLook = file.invertLook;
    return table;
}

bool HeldKey(int control, bool (*pressed)(Key)) {
    if (pressed(Current().keys[control])) return true;
    for (Key key : kControlInfo[control].fixedKeys)
        if (key != kNone && pressed(key)) return true;
    return false;
}

bool Idle() {
    const Table& table = Current();
    return table.choosing || table.choiceEndedOnFrame == Input::State().frames;
}

}  // namespace

void ControlBindings::Load(const std::filesystem::path& file) {
    Table table = Defaults();
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::string text, whyNot;
        if (!ReadTextFile(file, text, whyNot)) {
            Log::Error("Controls not read from {}: {}; the default controls are in use", file.string(), whyNot);
        } else if (std::optional<Table> read = FromFile(FromJson(text, ControlsFile{}, file.string()))) {
            table = *read;
        } else {
            Log::Error("Controls in {} name an unknown key or one key twice; the default controls are in use", file.string());
        }
    }
    table.file = file;
    Current() = std::move(table);
}

void ControlBindings::UseDefaults() { Current() = Defaults(); }

const std::string& ControlBindings::Title(Control control) { return Text(Info(control).titleKey); }
const char* ControlBindings::FileName(Control control) { return Info(control).fileName; }
Key ControlBindings::KeyFor(Control control) { return Current().keys[static_cast<int>(control)]; }

std::vector<Key> ControlBindings::FixedKeysFor(Control control) {
    std::vector<Key> keys;
    for (Key key : Info(control).fixedKeys)
        if (key != kNone && key != KeyFor(control)) keys.push_back(key);
    return keys;
}

std::optional<PadButton> ControlBindings::PadButtonFor(Control control) {
    return Current().padButtons[static_cast<int>(control)];
}

bool ControlBindings::Held(Control control) {
    if (Idle()) return false;
    const std::optional<PadButton> button = PadButtonFor(control);
    return HeldKey(static_cast<int>(control), Input::GetKey) || (button && Input::GetPadButton(*button));
}

bool ControlBindings::Down(Control control) {
    if (Idle()) return false;
    const std::optional<PadButton> button = PadButtonFor(control);
    return HeldKey(static_cast<int>(control), Input::GetKeyDown) || (button && Input::GetPadButtonDown(*button));
}

std::optional<Control> ControlBindings::ControlOf(Key key) {
    for (int i = 0; i < kControls; ++i)
        if (Current().keys[i] == key || IsFixedKeyOf(i, key)) return static_cast<Control>(i);
    return std::nullopt;
}

std::optional<Control> ControlBindings::ControlOf(PadButton button) {
    for (int i = 0; i < kControls; ++i)
        if (Current().padButtons[i] == button) return static_cast<Control>(i);
    return std::nullopt;
}

std::optional<Control> ControlBindings::Rebind(Control control, Key key) {
    if (Kept(key)) return control;
    if (const std::optional<Control> holder = ControlOf(key); holder && *holder != control) return holder;
    Current().keys[static_cast<int>(control)] = key;
    Keep();
    return std::nullopt;
}

std::optional<Control> ControlBindings::Rebind(Control control, PadButton button) {
    if (Kept(button)) return control;
    if (const std::optional<Control> holder = ControlOf(button); holder && *holder != control) return holder;
    Current().padButtons[static_cast<int>(control)] = button;
    Keep();
    return std::nullopt;
}

bool ControlBindings::invertLook() { return Current().invertLook; }

void ControlBindings::SetInvertLook(bool inverted) {
    Current().invertLook = inverted;
    Keep();
}

void ControlBindings::ResetToDefaults() {
    Table& table = Current();
    const Table defaults = Defaults();
    table.keys = defaults.keys;
    table.padButtons = defaults.padButtons;
    table.invertLook = defaults.invertLook;
    Keep();
}

void ControlBindings::SetChoosing(bool choosing) {
    Table& table = Current();
    if (table.choosing && !choosing) table.choiceEndedOnFrame = Input::State().frames;
    table.choosing = choosing;
}

bool ControlBindings::IsChoosing() { return Current().choosing; }

void ControlBindings::Keep() {
    const Table& table = Current();
    if (table.file.empty()) return;
    ControlsFile file;
    const auto keys = FileFields(file);
    const auto buttons = FileFields(file.pad);
    for (int i = 0; i < kControls; ++i) {
        *keys[i] = KeyName(table.keys[i]);
        if (table.padButtons[i]) *buttons[i] = PadButtonName(*table.padButtons[i]);
    }
    file.invertLook = table.invertLook;
    WritePrivateFile(table.file, ToJson(file, JsonStyle::Indented));
}

}  // namespace engine

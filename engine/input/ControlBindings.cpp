/*
 * Maps game controls to keys and pad buttons and keeps the player's choice in a file. One
 * process-wide Table holds the current keys: Load and UseDefaults replace it, while Rebind,
 * SetInvertLook and ResetToDefaults edit it and have Keep write it out. Held and Down ask Input
 * about the chosen key, the fixed key and the pad button in turn. FromFile and Rebind guard the
 * same rule: no key serves two controls, fixed keys included, and F1 stays free.
 */
#include "engine/input/ControlBindings.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/TextFile.h"

#include <array>
#include <string>
#include <system_error>

namespace engine {
namespace {

// Control values are used as array indexes, so the rows of kControlInfo and the list in FileFields
// must follow the order of Control, with Count last.
constexpr int kControls = static_cast<int>(Control::Count);

// The player can replace the default key; the fixed key and the pad button work beside it and stay
// as they are.
struct ControlInfo {
    const char* fileName;
    const char* title;
    Key defaultKey;
    std::optional<Key> fixedKey;
    std::optional<PadButton> padButton;
};

// Walking on a pad is the left stick; the d-pad walks too, for pads whose stick drifts.
constexpr std::array<ControlInfo, kControls> kControlInfo = {{
    {"MoveForward", "Walk forward", Key::W, Key::Up, PadButton::DPadUp},
    {"MoveBack", "Walk back", Key::S, Key::Down, PadButton::DPadDown},
    {"MoveLeft", "Walk left", Key::A, Key::Left, PadButton::DPadLeft},
    {"MoveRight", "Walk right", Key::D, Key::Right, PadButton::DPadRight},
    {"Run", "Run", Key::LeftShift, std::nullopt, PadButton::LeftStick},
    {"Jump", "Jump", Key::Space, std::nullopt, PadButton::Y},
    {"Use", "Open the shop", Key::E, std::nullopt, std::nullopt},
    {"Back", "Pause and back", Key::Escape, Key::Back, PadButton::B},
}};

// F1 opens the debug overlay whatever the controls say.
constexpr Key kKeptForTheGame = Key::F1;

// The file's form: each control's key by name.
struct ControlsFile {
    // An empty name leaves that control on its default key.
    std::string MoveForward, MoveBack, MoveLeft, MoveRight, Run, Jump, Use, Back;
    bool invertLook = false;
};
CURBSIDE_RECORD(ControlsFile, MoveForward, MoveBack, MoveLeft, MoveRight, Run, Jump, Use, Back, invertLook);

// The pointers lead into `file`, which must outlive the array; writing through them fills the
// record.
std::array<std::string*, kControls> FileFields(ControlsFile& file) {
    return {&file.MoveForward, &file.MoveBack, &file.MoveLeft, &file.MoveRight, &file.Run, &file.Jump, &file.Use, &file.Back};
}

// An empty `file` means changes are not saved. `choiceEndedOnFrame` is -1 until a key choice has
// ended.
struct Table {
    std::array<Key, kControls> keys{};
    bool invertLook = false;
    std::filesystem::path file;
    bool choosing = false;
    int choiceEndedOnFrame = -1;
};

Table Defaults() {
    Table table;
    for (int i = 0; i < kControls; ++i) table.keys[i] = kControlInfo[i].defaultKey;
    return table;
}

Table& Current() {
    static Table table = Defaults();
    return table;
}

const ControlInfo& Info(Control control) { return kControlInfo[static_cast<int>(control)]; }

// The player's keys, or nullopt when the file binds a key twice, names no key, or a kept one.
std::optional<Table> FromFile(const ControlsFile& file) {
    Table table = Defaults();
    // FileFields needs a record it may hand out mutable pointers to.
    ControlsFile copy = file;
    const auto fields = FileFields(copy);
    for (int i = 0; i < kControls; ++i) {
        if (fields[i]->empty()) continue;
        const std::optional<Key> key = KeyNamed(*fields[i]);
        if (!key || *key == kKeptForTheGame) return std::nullopt;
        table.keys[i] = *key;
    }
    // Checked once all keys are in place, so a file may swap W and S between walking forward and
    // back, while one that just moves forward to S fails against the default S of back. Both
    // orders of each pair are needed because the fixed key test is one-sided. A control may take
    // its own fixed key, as i != j lets that pass.
    for (int i = 0; i < kControls; ++i)
        for (int j = 0; j < kControls; ++j)
            if (i != j && (table.keys[i] == table.keys[j] || table.keys[i] == kControlInfo[j].fixedKey)) return std::nullopt;
    table.invertLook = file.invertLook;
    return table;
}

// Covers the frame on which choosing ended as well, so the key press that made the choice does not
// also act as a control. If it ends on frame 120, controls answer again on frame 121.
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
    // Remembered even when the file was missing or refused, so the next change writes a full set
    // of controls there.
    table.file = file;
    Current() = std::move(table);
}

// Drops the file path too, so later changes stay in memory until the next Load; ResetToDefaults
// keeps the path and saves.
void ControlBindings::UseDefaults() { Current() = Defaults(); }

const char* ControlBindings::Title(Control control) { return Info(control).title; }
const char* ControlBindings::FileName(Control control) { return Info(control).fileName; }
Key ControlBindings::KeyFor(Control control) { return Current().keys[static_cast<int>(control)]; }
std::optional<Key> ControlBindings::FixedKeyFor(Control control) { return Info(control).fixedKey; }
std::optional<PadButton> ControlBindings::PadButtonFor(Control control) { return Info(control).padButton; }

bool ControlBindings::Held(Control control) {
    if (Idle()) return false;
    const ControlInfo& info = Info(control);
    return Input::GetKey(KeyFor(control)) || (info.fixedKey && Input::GetKey(*info.fixedKey)) ||
           (info.padButton && Input::GetPadButton(*info.padButton));
}

bool ControlBindings::Down(Control control) {
    if (Idle()) return false;
    const ControlInfo& info = Info(control);
    return Input::GetKeyDown(KeyFor(control)) || (info.fixedKey && Input::GetKeyDown(*info.fixedKey)) ||
           (info.padButton && Input::GetPadButtonDown(*info.padButton));
}

// Fixed keys count as taken, so Key::Up belongs to MoveForward whatever its chosen key is.
std::optional<Control> ControlBindings::ControlOf(Key key) {
    for (int i = 0; i < kControls; ++i)
        if (Current().keys[i] == key || kControlInfo[i].fixedKey == key) return static_cast<Control>(i);
    return std::nullopt;
}

// Returns nullopt when the key was taken on, else the control that stands in the way.
// Rebind(Control::Jump, Key::Up) gives MoveForward and changes nothing. A kept key gives back
// `control` itself, which no other refusal does.
std::optional<Control> ControlBindings::Rebind(Control control, Key key) {
    if (key == kKeptForTheGame) return control;
    if (const std::optional<Control> holder = ControlOf(key); holder && *holder != control) return holder;
    Current().keys[static_cast<int>(control)] = key;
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
    table.invertLook = defaults.invertLook;
    Keep();
}

void ControlBindings::SetChoosing(bool choosing) {
    Table& table = Current();
    // Set just on the change from choosing to not choosing; repeated calls with false do not hold
    // the controls back again.
    if (table.choosing && !choosing) table.choiceEndedOnFrame = Input::State().frames;
    table.choosing = choosing;
}

// Writes every control by name, defaults included. The names must be ones KeyNamed reads back, or
// the next Load refuses the file.
void ControlBindings::Keep() {
    const Table& table = Current();
    if (table.file.empty()) return;
    ControlsFile file;
    const auto fields = FileFields(file);
    for (int i = 0; i < kControls; ++i) *fields[i] = KeyName(table.keys[i]);
    file.invertLook = table.invertLook;
    WritePrivateFile(table.file, ToJson(file, JsonStyle::Indented));
}

}  // namespace engine

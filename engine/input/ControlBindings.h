#pragma once
// The player's controls: which key (and which fixed pad button) does each thing a first-person
// game asks of its player, and whether looking up and down is inverted. One table per process,
// kept in a small file of the data dir beside the preference store (so a game-over wipe of the
// store does not forget it), like the display choice.
//
// Each control has one key the player chooses and, for some, keys that always work (the arrow
// keys walk, Esc and the phone's back key go back), and a pad button the player chooses. Two
// controls never share a key or a button, and the keys and buttons the game itself answers to
// (F1, F11, Alt+Enter; the pad's A, X, shoulders, Start and Guide) are never given to a control.
#include "engine/input/Input.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Control { MoveForward, MoveBack, MoveLeft, MoveRight, Run, Jump, Use, Back, Count };

class ControlBindings {
public:
    // Reads the player's table from `file` (the defaults when it is absent; one error line and the
    // defaults when it is broken or binds one key twice) and keeps every later change there.
    static void Load(const std::filesystem::path& file);
    // The defaults, kept nowhere: for tests and runs without a data dir.
    static void UseDefaults();

    // The name a player reads ("Walk forward") and the one the file uses ("MoveForward").
    static const std::string& Title(Control control);
    static const char* FileName(Control control);

    static Key KeyFor(Control control);
    // The keys that work besides the chosen one, chosen one left out.
    static std::vector<Key> FixedKeysFor(Control control);
    static std::optional<PadButton> PadButtonFor(Control control);

    // Held or pressed this frame by its key, its fixed key or its pad button. Nothing reads as
    // pressed while the player is choosing a key, nor on the frame they chose it.
    static bool Held(Control control);
    static bool Down(Control control);

    // The control `key` works, if any.
    static std::optional<Control> ControlOf(Key key);
    // Binds `key` to `control`. Refused, returning the control that already has the key (or the
    // control itself for a key kept for the game, such as F1), with nothing changed.
    static std::optional<Control> Rebind(Control control, Key key);
    // The same for a pad button.
    static std::optional<Control> ControlOf(PadButton button);
    static std::optional<Control> Rebind(Control control, PadButton button);
    static bool invertLook();
    static void SetInvertLook(bool inverted);
    static void ResetToDefaults();

    // While the player is choosing a key, controls read as idle (see Held).
    static void SetChoosing(bool choosing);
    static bool IsChoosing();

private:
    static void Keep();
};

}  // namespace engine

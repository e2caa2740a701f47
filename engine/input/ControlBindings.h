#pragma once
// The player's controls: which key (and which fixed pad button) does each thing a first-person
// game asks of its player, and whether looking up and down is inverted. One table per process,
// kept in a small file of the data dir beside the preference store (so a game-over wipe of the
// store does not forget it), like the display choice.
//
// Each control has one key the player chooses and, for some, a second key that always works
// (the arrow keys walk, the phone's back key goes back). Two controls never share a key.
#include "engine/input/Input.h"

#include <filesystem>
#include <optional>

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
    static const char* Title(Control control);
    static const char* FileName(Control control);

    static Key KeyFor(Control control);
    static std::optional<Key> FixedKeyFor(Control control);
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
    static bool invertLook();
    static void SetInvertLook(bool inverted);
    static void ResetToDefaults();

    // While the player is choosing a key, controls read as idle (see Held).
    static void SetChoosing(bool choosing);

private:
    static void Keep();
};

}  // namespace engine

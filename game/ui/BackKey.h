#pragma once
// Esc on a desktop (or the key the player chose), the back key of a phone and a pad's B do the
// same: pause in play, one step back in menus.
#include "engine/input/ControlBindings.h"

namespace game {

inline bool BackKeyPressed() { return engine::ControlBindings::Down(engine::Control::Back); }

}  // namespace game

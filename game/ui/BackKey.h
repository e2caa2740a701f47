#pragma once
// Esc on a desktop and the back key of a phone do the same: pause in play, one step back in menus.
#include "engine/input/Input.h"

namespace game {

inline bool BackKeyPressed() {
    return engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::Back);
}

}  // namespace game

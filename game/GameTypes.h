#pragma once

namespace game {

// Registers every game component and data asset with reflection, and the game's validation
// rules; start-up calls it once, after the engine's types.
void RegisterGameTypes();

}  // namespace game

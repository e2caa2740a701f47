#pragma once

namespace game {

// Registers every game component and data asset with reflection; start-up calls it once, after
// the engine's types.
void RegisterGameTypes();

}  // namespace game

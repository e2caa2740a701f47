#pragma once

namespace game {

// Registers every game component and data asset with reflection, and the game's validation
// rules; start-up calls it once, after the engine's types. Each type describes its fields and
// calls in its own static Reflect(), beside the class; each folder's Register...Types() lists
// its types, a base before what derives from it.
void RegisterGameTypes();

}  // namespace game

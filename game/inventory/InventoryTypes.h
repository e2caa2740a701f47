#pragma once

namespace game {

// The bag inventory's components and data asset, for scene data.
void RegisterInventoryTypes();

}  // namespace game

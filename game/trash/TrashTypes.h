#pragma once

namespace game {

void RegisterTrashTypes();

}  // namespace game

#pragma once

namespace game {

void RegisterUiTypes();

}  // namespace game

#pragma once

namespace game {

void RegisterShopTypes();

}  // namespace game

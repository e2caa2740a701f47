#pragma once

namespace game {

// What `curbside validate` checks of a shop scene: the shop sells something, every item can be
// shown, priced and held, and every pool serves exactly one item for sale.
void AddShopRules();

}  // namespace game

/*
 * Runs Reflect for the shop mode's types, each of which registers its own names; a new type with a
 * Reflect needs its call added here.
 */
#include "game/shop/ShopTypes.h"

#include "game/shop/InventorySlot.h"
#include "game/shop/ObjectPooler.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopTrigger.h"
#include "game/shop/WeedGameManager.h"
#include "game/shop/WeedInventoryManager.h"
#include "game/shop/WeedItemData.h"

namespace game {

void RegisterShopTypes() {
    WeedItemData::Reflect();
    ShopManager::Reflect();
    Shop::Reflect();
    ShopTrigger::Reflect();
    WeedInventoryManager::Reflect();
    InventorySlot::Reflect();
    ObjectPooler::Reflect();
    WeedGameManager::Reflect();
}

}  // namespace game

/*
 * Registers the inventory's data asset and components in one call, so that scene data can name
 * them; each type describes its own members in its Reflect.
 */
#include "game/inventory/InventoryTypes.h"

#include "game/inventory/InventoryItemView.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryService.h"
#include "game/inventory/ItemData.h"
#include "game/inventory/SaveManager.h"
#include "game/inventory/TrunkPanel.h"

namespace game {

void RegisterInventoryTypes() {
    ItemData::Reflect();
    SaveManager::Reflect();
    InventoryService::Reflect();
    InventoryItemView::Reflect();
    TrunkPanel::Reflect();
    InventoryManager::Reflect();
}

}  // namespace game

/*
 * Switches the trunk panel's scene object on or off, doing nothing when no panel is set, and
 * registers that call and its field for scene data.
 */
#include "game/inventory/InventoryManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

namespace game {

void InventoryManager::ActivateTruckPanel(bool state) {
    if (trunkPanelParent) trunkPanelParent->object().SetActive(state);
}

void InventoryManager::Reflect() {
    engine::Reflect<InventoryManager>("InventoryManager")
        .Field("trunkPanelParent", &InventoryManager::trunkPanelParent)
        .Method("ActivateTruckPanel", &InventoryManager::ActivateTruckPanel);
}

}  // namespace game

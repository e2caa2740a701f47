#include "game/inventory/InventoryManager.h"

#include "engine/core/SceneObject.h"

namespace game {

void InventoryManager::ActivateTruckPanel(bool state) {
    if (trunkPanelParent) trunkPanelParent->object().SetActive(state);
}

}  // namespace game

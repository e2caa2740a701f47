#include "game/inventory/InventoryTypes.h"

#include "engine/data/Reflection.h"
#include "game/inventory/InventoryItemView.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryService.h"
#include "game/inventory/ItemData.h"
#include "game/inventory/SaveManager.h"
#include "game/inventory/TrunkPanel.h"

namespace game {

void RegisterInventoryTypes() {
    using engine::Reflect;

    Reflect<ItemData>("ItemData")
        .Field("itemName", &ItemData::itemName)
        .Field("icon", &ItemData::icon)
        .Field("sliderValue", &ItemData::sliderValue);
    Reflect<SaveManager>("SaveManager");
    Reflect<InventoryService>("InventoryService")
        .Field("TrunkSlots", &InventoryService::TrunkSlots)
        .Field("MainSlots", &InventoryService::MainSlots)
        .Field("ItemPrefab", &InventoryService::ItemPrefab)
        .Field("ItemsToSpawn", &InventoryService::ItemsToSpawn)
        .Method("SaveInventory", &InventoryService::SaveInventory);
    Reflect<InventoryItemView>("InventoryItemView")
        .Field("iconImage", &InventoryItemView::iconImage)
        .Field("slider", &InventoryItemView::slider)
        .Field("percentText", &InventoryItemView::percentText)
        .Method("PlayIconAnimation", &InventoryItemView::PlayIconAnimation)
        .Method("OnClick", &InventoryItemView::OnClick);
    Reflect<TrunkPanel>("TrunkPanel").Field("pointingArrow", &TrunkPanel::pointingArrow);
    Reflect<InventoryManager>("InventoryManager")
        .Field("trunkPanelParent", &InventoryManager::trunkPanelParent)
        .Method("ActivateTruckPanel", &InventoryManager::ActivateTruckPanel);
}

}  // namespace game

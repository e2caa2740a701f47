/*
 * Fills the inventory grid with copies of a slot template and then hands items to the first empty
 * one. The slots keep the contents themselves, so adding and counting both ask each slot whether
 * it is empty. Until OnCreate has run there are no slots, and AddItem returns false.
 */
#include "game/shop/WeedInventoryManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/shop/InventorySlot.h"

#include <algorithm>

namespace game {

void WeedInventoryManager::OnCreate() {
    Game_Controller::Instance().weedInventoryManager = this;
    if (!inventorySlotTemplate || !inventoryGrid) {
        engine::Log::Warning("WeedInventoryManager: inventorySlotTemplate or inventoryGrid is not set; no slots");
        return;
    }
    for (int i = 0; i < slotCount; ++i) {
        engine::SceneObject& copy = engine::Instantiate(*inventorySlotTemplate, inventoryGrid.get());
        copy.SetActive(true);
        auto* slot = copy.GetComponent<InventorySlot>();
        // Every further copy would lack the component too, so the faulty copy is destroyed and the
        // loop ends.
        if (!slot) {
            engine::Log::Warning("WeedInventoryManager: the slot template has no InventorySlot");
            engine::Destroy(copy);
            return;
        }
        // Cleared before it joins the list, so whatever the template shows does not count as an
        // item.
        slot->ClearSlot();
        slots.emplace_back(slot);
    }
}

bool WeedInventoryManager::AddItem(const engine::Ref<WeedItemData>& item) {
    for (const engine::Ref<InventorySlot>& slot : slots) {
        if (slot && slot->IsEmpty()) {
            slot->SetItem(item);
            return true;
        }
    }
    engine::Log::Info(kInventoryFull);
    return false;
}

int WeedInventoryManager::GetEmptySlotCount() const {
    // The same test as in AddItem, so the count is how many more items will fit: six slots with
    // two filled give 4.
    return static_cast<int>(std::ranges::count_if(slots, [](const engine::Ref<InventorySlot>& slot) { return slot && slot->IsEmpty(); }));
}

void WeedInventoryManager::ToggleInventory() {
    if (inventoryUI) inventoryUI->SetActive(!inventoryUI->activeSelf());
}

void WeedInventoryManager::Reflect() {
    engine::Reflect<WeedInventoryManager>("WeedInventoryManager")
        .Field("inventoryUI", &WeedInventoryManager::inventoryUI)
        .Field("inventoryGrid", &WeedInventoryManager::inventoryGrid)
        .Field("inventorySlotTemplate", &WeedInventoryManager::inventorySlotTemplate)
        .Field("slotCount", &WeedInventoryManager::slotCount)
        .Method("ToggleInventory", &WeedInventoryManager::ToggleInventory);
}

}  // namespace game

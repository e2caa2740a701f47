#pragma once
// The shop mode's fixed row of item slots, created empty with the scene and never saved.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace game {

class InventorySlot;
class WeedItemData;

class WeedInventoryManager final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> inventoryUI;
    engine::Ref<engine::Transform> inventoryGrid;
    engine::Ref<engine::SceneObject> inventorySlotTemplate;  // carries an InventorySlot
    int slotCount = 6;

    static constexpr const char* kInventoryFull = "Inventory Full!";

    // Into the first empty slot; false (and "Inventory Full!") when there is none.
    bool AddItem(const engine::Ref<WeedItemData>& item);
    int GetEmptySlotCount() const;
    void ToggleInventory();

    const std::vector<engine::Ref<InventorySlot>>& Slots() const { return slots; }

    void OnCreate() override;

    static void Reflect();

private:
    std::vector<engine::Ref<InventorySlot>> slots;
};

}  // namespace game

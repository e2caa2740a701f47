#pragma once
// Owns the bags: builds them on the first frame from the saved record and the bag kinds, decides
// which bag takes a picked-up piece, moves a bag between the trunk and the main panel when its
// view is tapped, and saves the whole inventory after every change.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/inventory/InventoryItemModel.h"
#include "game/inventory/InventorySaveData.h"
#include "game/inventory/ItemData.h"

#include <memory>
#include <vector>

namespace game {

class SaveManager;
class Trash;

class InventoryService final : public engine::Component {
public:
    // Set in the scene. A panel's capacity is its number of slot anchors.
    std::vector<engine::Ref<engine::Transform>> TrunkSlots;  // bags stored, taking no trash
    std::vector<engine::Ref<engine::Transform>> MainSlots;   // bags that take trash
    engine::Ref<engine::SceneObject> ItemPrefab;             // one bag view (InventoryItemView)
    std::vector<engine::Ref<ItemData>> ItemsToSpawn;         // the bag kinds the player owns

    void OnCreate() override;
    void Start() override;
    void OnApplicationQuit() override;

    // The first main-panel bag with room takes the piece (clamped at full) and the inventory is
    // saved; nullptr when every main-panel bag is full.
    InventoryItemModel* TryDistributeTrash(const Trash& t);
    // A tap on a bag's view: moves the bag to the other panel's lowest free slot; a main-panel
    // bag tapped in the dump zone is emptied into a dump instead.
    void OnItemClicked(InventoryItemModel& m);
    void SaveInventory();

    // All bags, in creation order.
    const std::vector<std::unique_ptr<InventoryItemModel>>& models() const { return bagModels; }

private:
    void BuildInventory();
    // Makes the bag's view from ItemPrefab and binds it to the model.
    // Empties the bag and starts the dump of its worth; a tap during a dump only shakes the bag.
    void DumpBag(InventoryItemModel& m);
    void SpawnView(InventoryItemModel& model, const ItemData& definition);
    static float RestoredFill(const InventoryItemSaveData& entry);
    void RepairSlots();
    int FindFirstFreeSlot(const std::vector<engine::Ref<engine::Transform>>& slots, bool inTrunk) const;

    std::vector<std::unique_ptr<InventoryItemModel>> bagModels;
    engine::Ref<SaveManager> saver;
};

}  // namespace game

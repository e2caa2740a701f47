#pragma once
// Owns the bags: builds them on the first frame from the saved record and the bag kinds, decides
// which bag takes a picked-up piece, moves a bag between the trunk and the main panel when its
// view is tapped, and saves the whole inventory after every change. The inventory knows nothing
// of trash: a tap on a main-panel bag is announced first, and the dump side may use it instead.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/inventory/InventoryItemModel.h"
#include "game/inventory/InventorySaveData.h"
#include "game/inventory/ItemData.h"

#include <memory>
#include <vector>

namespace game {

class InventoryItemView;
class SaveManager;

// A tap on a main-panel bag, as announced before the inventory moves the bag. A listener that uses
// the tap (the dump zone empties the bag) sets `taken`, and the bag stays where it is.
struct BagTap {
    InventoryItemModel& bag;
    bool taken = false;
};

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

    // Told of every tap on a main-panel bag before the bag moves.
    engine::EventSlot<BagTap&> mainBagTapped;

    // The first main-panel bag with room takes a piece worth `fillValue` (clamped at full) and
    // the inventory is saved; nullptr when every main-panel bag is full.
    InventoryItemModel* TryDistributeTrash(float fillValue);
    // A tap on a bag's view: moves the bag to the other panel's lowest free slot, unless a
    // listener of mainBagTapped took the tap of a main-panel bag.
    void OnItemClicked(InventoryItemModel& m);
    void SaveInventory();
    // The level was paid for: between the cash and the reload the store already holds the next
    // level, or a wiped game, so a quit must not carry this level's bags into it.
    void StopSavingOnQuit() { savesOnQuit = false; }
    // Empties the bag for a dump, pulsing its view, saves, and returns the worth it held.
    float EmptyBag(InventoryItemModel& m);
    // A tap that cannot be used now (a dump is running): the bag's view shakes.
    void RefuseBag(const InventoryItemModel& m);

    // All bags, in creation order.
    const std::vector<std::unique_ptr<InventoryItemModel>>& models() const { return bagModels; }

    static void Reflect();

private:
    void BuildInventory();
    // Makes the bag's view from ItemPrefab and binds it to the model.
    void SpawnView(InventoryItemModel& model, const ItemData& definition);
    static float RestoredFill(const InventoryItemSaveData& entry);
    void RepairSlots();
    static InventoryItemView* ViewOf(const InventoryItemModel& m);
    int FindFirstFreeSlot(const std::vector<engine::Ref<engine::Transform>>& slots, bool inTrunk) const;

    std::vector<std::unique_ptr<InventoryItemModel>> bagModels;
    engine::Ref<SaveManager> saver;
    bool savesOnQuit = true;
};

}  // namespace game

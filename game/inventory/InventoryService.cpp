/*
 * Keeps one list of bag models as the state behind the views: a slot is free when no model in the
 * list claims it. OnCreate finds the saver that Start needs to load the record; saved bags are
 * restored, their slots repaired, and only then are views made and new kinds added. Pickups, taps
 * and dumps change a model first and then save the whole list. Models live behind unique_ptr, so
 * references to them stay valid while the vector grows.
 */
#include "game/inventory/InventoryService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/Guid.h"
#include "game/inventory/InventoryItemView.h"
#include "game/inventory/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace game {

void InventoryService::OnCreate() {
    Game_Controller::Instance().inventoryService = this;
    saver = engine::Engine::Current().scenes().FindObjectOfType<SaveManager>();
    if (!saver) engine::Log::Warning("InventoryService: no SaveManager in the scene; bags are not saved");
}

void InventoryService::Start() { BuildInventory(); }

void InventoryService::OnApplicationQuit() {
    // StopSavingOnQuit turns off only this last save; pickups, taps and dumps still write.
    if (savesOnQuit) SaveInventory();
}

void InventoryService::BuildInventory() {
    const InventorySaveWrapper wrapper = saver ? saver->LoadInventory() : InventorySaveWrapper{};
    auto definitionNamed = [this](const std::string& name) -> const ItemData* {
        for (const engine::Ref<ItemData>& definition : ItemsToSpawn)
            if (definition && definition->itemName == name) return definition.get();
        return nullptr;
    };

    // Saved bags, as saved; a bag whose kind is gone is dropped at the next save.
    std::set<std::string> savedNames;
    for (const InventoryItemSaveData& entry : wrapper.items) {
        savedNames.insert(entry.itemName);
        const ItemData* definition = definitionNamed(entry.itemName);
        if (!definition) continue;
        auto& model = *bagModels.emplace_back(
            std::make_unique<InventoryItemModel>(entry.itemId, entry.itemName, RestoredFill(entry)));
        model.slotIndex = entry.slotIndex;
        model.isInTrunk = entry.isInTrunk;
    }
    // Slots are repaired before any view is made, so Bind gets a model already in its final place.
    // The lookup below cannot give null, because a saved bag is added above only after its kind
    // was found.
    RepairSlots();
    for (const auto& model : bagModels) SpawnView(*model, *definitionNamed(model->itemName));

    // A new bag in the trunk for every kind with none saved.
    for (const engine::Ref<ItemData>& definition : ItemsToSpawn) {
        if (!definition || savedNames.contains(definition->itemName)) continue;
        // Searched anew for each kind, since the bag added in the previous round now holds a slot.
        // With four trunk slots and bags in 0 and 1, two new kinds get 2 and 3.
        const int slot = FindFirstFreeSlot(TrunkSlots, true);
        if (slot == -1) {
            engine::Log::Warning("No free trunk slots for new item {}", definition->itemName);
            continue;
        }
        auto& model = *bagModels.emplace_back(
            std::make_unique<InventoryItemModel>(NewGuid(), definition->itemName, definition->sliderValue));
        model.SetPanel(true, slot);
        SpawnView(model, *definition);
    }
}

// A fill the bag could not hold (not a number, below empty, above full) is set to what it could.
float InventoryService::RestoredFill(const InventoryItemSaveData& entry) {
    // NaN is tested first because ordering comparisons with it are false, so clamp could not bring
    // it into range. A saved -5 becomes 0. NaN also differs from the 0 put in its place, so the
    // warning below covers it too.
    const float fill =
        std::isnan(entry.sliderValue) ? 0 : std::clamp(entry.sliderValue, 0.f, InventoryItemModel::kMaxValue);
    if (fill != entry.sliderValue)
        engine::Log::Warning("\"{}\" fills bag {} with {}; using {}", keys::InventoryData, entry.itemName,
                             entry.sliderValue, fill);
    return fill;
}

// A saved bag in no slot of its panel, or in a slot another bag holds, would have no place to be
// tapped, and whatever it holds could never be dumped: it moves to the first free slot, of its own
// panel or else of the other one.
void InventoryService::RepairSlots() {
    // Bags checked so far, in their final places. The first bag in the list to claim a slot keeps
    // it: if two claim trunk slot 1, the second is moved.
    std::vector<InventoryItemModel*> placed;
    for (const auto& model : bagModels) {
        const auto& slots = model->isInTrunk ? TrunkSlots : MainSlots;
        const bool inPanel = model->slotIndex >= 0 && model->slotIndex < static_cast<int>(slots.size());
        const bool taken = std::any_of(placed.begin(), placed.end(), [&](const InventoryItemModel* other) {
            return other->isInTrunk == model->isInTrunk && other->slotIndex == model->slotIndex;
        });
        if (inPanel && !taken) {
            placed.push_back(model.get());
            continue;
        }
        const int from = model->slotIndex;
        const bool wasInTrunk = model->isInTrunk;
        // Out of every panel while the free slots are looked for.
        model->slotIndex = -1;
        bool toTrunk = wasInTrunk;
        // The search covers all models, including those not checked yet, so a moved bag does not
        // take a slot that a later bag claims. With trunk slots 0 and 2 claimed, it gets 1.
        int slot = FindFirstFreeSlot(wasInTrunk ? TrunkSlots : MainSlots, wasInTrunk);
        if (slot == -1) {
            toTrunk = !wasInTrunk;
            slot = FindFirstFreeSlot(toTrunk ? TrunkSlots : MainSlots, toTrunk);
        }
        // The fields are written directly, as no view is bound yet. With both panels full the slot
        // stays -1, meaning none.
        model->isInTrunk = toTrunk;
        model->slotIndex = slot;
        engine::Log::Warning("\"{}\" puts bag {} in {} slot {}; moved to {} slot {}", keys::InventoryData,
                             model->itemName, wasInTrunk ? "trunk" : "main", from, toTrunk ? "trunk" : "main", slot);
        placed.push_back(model.get());
    }
}

void InventoryService::SpawnView(InventoryItemModel& model, const ItemData& definition) {
    if (!ItemPrefab) {
        engine::Log::Warning("InventoryService: ItemPrefab is not set; bag {} has no view", model.itemName);
        return;
    }
    engine::SceneObject& copy = engine::Instantiate(*ItemPrefab);
    if (auto* view = copy.GetComponent<InventoryItemView>())
        view->Bind(model, definition.icon);
    else
        engine::Log::Warning("InventoryService: ItemPrefab has no InventoryItemView; bag {} has no view",
                             model.itemName);
}

InventoryItemModel* InventoryService::TryDistributeTrash(float fillValue) {
    // Bags are tried in list order, not slot order. When AddValue returns false the next bag is
    // tried, and the inventory is saved only once one accepts.
    for (const auto& model : bagModels) {
        if (model->isInTrunk || model->sliderValue >= InventoryItemModel::kMaxValue) continue;
        if (model->AddValue(fillValue)) {
            SaveInventory();
            return model.get();
        }
    }
    return nullptr;
}

void InventoryService::OnItemClicked(InventoryItemModel& m) {
    if (!m.isInTrunk) {
        // The event passes the struct by reference, so a `taken` set by a listener is seen here
        // after Invoke returns. Trunk bags skip this step.
        BagTap tap{m};
        mainBagTapped.Invoke(tap);
        if (tap.taken) return;
    }
    const bool toTrunk = !m.isInTrunk;
    // The slot is sought before the bag is touched, so a full target panel leaves the bag
    // unchanged.
    const int slot = FindFirstFreeSlot(toTrunk ? TrunkSlots : MainSlots, toTrunk);
    if (slot == -1) {
        engine::Log::Info(toTrunk ? "No free trunk slots" : "No free main slots");
        return;
    }
    m.SetPanel(toTrunk, slot);
    if (auto& sound = Game_Controller::Instance().soundManager) sound->_BtnSound();
    SaveInventory();
}

InventoryItemView* InventoryService::ViewOf(const InventoryItemModel& m) {
    // A view is matched by its model's address, not by name, since two saved bags may share a
    // name.
    for (InventoryItemView* view : engine::Engine::Current().scenes().FindObjectsOfType<InventoryItemView>())
        if (view->BoundModel().get() == &m) return view;
    return nullptr;
}

void InventoryService::RefuseBag(const InventoryItemModel& m) {
    InventoryItemView* view = ViewOf(m);
    if (!view) return;
    engine::Log::Info("Wait until dumping completes.");
    engine::Tweens::ShakePosition(view->transform(), {0.2f, 0, 0}, 0.3f, 10, 90, true).SetEase(engine::Ease::OutQuad);
}

float InventoryService::EmptyBag(InventoryItemModel& m) {
    // Two yoyo loops of 0.15 seconds take the view to 1.1 and back, 0.3 seconds in all. A bag
    // without a view is still emptied.
    if (InventoryItemView* view = ViewOf(m)) {
        engine::Tweens::Scale(view->transform(), 1.1f, 0.15f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::OutQuad);
    }
    // Read before AddValue changes it, because the caller needs the amount held: a bag at 40 is
    // given -40, and 40 is returned.
    const float value = m.sliderValue;
    m.AddValue(-value);
    SaveInventory();
    return value;
}

void InventoryService::SaveInventory() {
    if (!saver) return;
    InventorySaveWrapper wrapper;
    wrapper.items.reserve(bagModels.size());
    for (const auto& model : bagModels) wrapper.items.push_back(model->ToSaveData());
    saver->SaveInventory(wrapper);
}

int InventoryService::FindFirstFreeSlot(const std::vector<engine::Ref<engine::Transform>>& slots,
                                        bool inTrunk) const {
    // Occupancy is worked out from the models on each call, so there is no second table to keep in
    // step. A panel with no anchors gives -1.
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        const bool occupied = std::any_of(bagModels.begin(), bagModels.end(), [&](const auto& model) {
            return model->isInTrunk == inTrunk && model->slotIndex == index;
        });
        if (!occupied) return index;
    }
    return -1;
}

void InventoryService::Reflect() {
    engine::Reflect<InventoryService>("InventoryService")
        .Field("TrunkSlots", &InventoryService::TrunkSlots)
        .Field("MainSlots", &InventoryService::MainSlots)
        .Field("ItemPrefab", &InventoryService::ItemPrefab)
        .Field("ItemsToSpawn", &InventoryService::ItemsToSpawn)
        .Method("SaveInventory", &InventoryService::SaveInventory);
}

}  // namespace game

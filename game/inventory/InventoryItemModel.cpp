/*
 * Stores a bag's level and place and fires its events after the fields are updated, so a listener
 * can read the model itself.
 */
#include "game/inventory/InventoryItemModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr float kChangeThreshold = 0.01f;

}  // namespace

// initValue is stored without clamping, so the caller must keep it within 0..kMaxValue.
InventoryItemModel::InventoryItemModel(std::string id, std::string name, float initValue)
    : itemId(std::move(id)), itemName(std::move(name)), sliderValue(initValue) {}

void InventoryItemModel::SetPanel(bool toTrunk, int newSlotIndex) {
    slotIndex = newSlotIndex;
    isInTrunk = toTrunk;
    OnPanelChanged.Invoke(toTrunk, newSlotIndex);
}

bool InventoryItemModel::AddValue(float delta) {
    const float oldValue = sliderValue;
    sliderValue = std::clamp(oldValue + delta, 0.0f, kMaxValue);
    // Measures the change applied, not the delta asked for: 98 plus 5 stores 100 and returns true,
    // while 100 plus 5 returns false.
    if (std::fabs(sliderValue - oldValue) <= kChangeThreshold) return false;
    OnValueChanged.Invoke(sliderValue);
    return true;
}

InventoryItemSaveData InventoryItemModel::ToSaveData() const {
    return {itemId, itemName, sliderValue, isInTrunk, slotIndex};
}

}  // namespace game

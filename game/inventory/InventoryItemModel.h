#pragma once
// One bag: its identity, which item definition it belongs to, how full it is and where it sits.
// Views follow it through its two events. Owned by InventoryService; views hold a Ref.
#include "engine/core/EventSlot.h"
#include "engine/core/Object.h"
#include "game/inventory/InventorySaveData.h"

#include <string>

namespace game {

class InventoryItemModel final : public engine::Object {
public:
    static constexpr float kMaxValue = 100;

    InventoryItemModel(std::string id, std::string name, float initValue);

    std::string itemId;
    std::string itemName;
    float sliderValue = 0;  // 0..kMaxValue
    bool isInTrunk = true;
    int slotIndex = -1;

    engine::EventSlot<bool, int> OnPanelChanged;  // (toTrunk, slotIndex)
    engine::EventSlot<float> OnValueChanged;      // (newValue)

    void SetPanel(bool toTrunk, int newSlotIndex);
    // Clamps to 0..kMaxValue and always stores; true (and OnValueChanged) only for a change of
    // more than 0.01, so rounding noise never animates a view.
    bool AddValue(float delta);
    InventoryItemSaveData ToSaveData() const;
};

}  // namespace game

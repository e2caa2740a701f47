#pragma once
// The saved form of the bag inventory: one JSON record under "InventoryData".
#include "engine/data/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

struct InventoryItemSaveData {
    std::string itemId;    // GUID text made when the bag was first created
    std::string itemName;  // matched against ItemData.itemName on load
    float sliderValue = 0;  // 0..100
    bool isInTrunk = true;
    int slotIndex = -1;    // within its panel; -1 for none
};
CURBSIDE_RECORD(InventoryItemSaveData, itemId, itemName, sliderValue, isInTrunk, slotIndex);

struct InventorySaveWrapper {
    std::vector<InventoryItemSaveData> items;  // one per bag, in the inventory's order
};
CURBSIDE_RECORD(InventorySaveWrapper, items);

}  // namespace game

#pragma once
// Keeps the bag inventory as one indented JSON record under "InventoryData".
#include "engine/core/Component.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventorySaveData.h"

#include <string_view>

namespace game {

class SaveManager final : public engine::Component {
public:
    static constexpr std::string_view SAVE_KEY = keys::InventoryData;

    void SaveInventory(const InventorySaveWrapper& wrapper);
    // The saved record; an empty one when nothing is saved. A saved text that does not read is
    // logged as an error and set aside (see KeepUnreadable), so the player starts with fresh
    // bags instead of losing the text to the next save.
    InventorySaveWrapper LoadInventory();

    static void Reflect();

private:
    static void KeepUnreadable(std::string_view text);
};

}  // namespace game

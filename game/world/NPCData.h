#pragma once
// Who an NPC is to the conversation: its kind (which buttons it offers), the player level its deal
// needs, the questions it may ask and its two answers (level too low, level reached).
#include "engine/data/DataAsset.h"

#include <string>
#include <vector>

namespace game {

// Numbered on its own: restaurant is 1 here and library is 1 among the door types.
enum class NPCType { ShopOwner = 0, RestaurantOwner = 1, LibraryOwner = 2, GarageOwner = 3, HouseOwner = 4, Pedestrian = 5, WeedStore = 6 };

class NPCData final : public engine::DataAsset {
public:
    // The conversation line shown when the player's level is below requiredLevel, and otherwise.
    static constexpr int kLockedLine = 0;
    static constexpr int kReachedLine = 1;

    NPCType npcType = NPCType::Pedestrian;
    std::string npcName;
    int requiredLevel = 0;
    // String table keys.
    std::vector<std::string> questions;      // at least one
    std::vector<std::string> conversations;  // at least two: locked, reached
};

}  // namespace game

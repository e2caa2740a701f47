/*
 * Registers NPCData and its NPCType enum with the reflection system under string names, which are
 * kept apart from the C++ identifiers.
 */
#include "game/world/NPCData.h"

#include "engine/data/Reflection.h"

namespace game {

void NPCData::Reflect() {
    // The list is written out by hand, so a kind added to the enum needs its own entry here.
    engine::ReflectEnum<NPCType>("NPCType", {{"ShopOwner", NPCType::ShopOwner},
                                             {"RestaurantOwner", NPCType::RestaurantOwner},
                                             {"LibraryOwner", NPCType::LibraryOwner},
                                             {"GarageOwner", NPCType::GarageOwner},
                                             {"HouseOwner", NPCType::HouseOwner},
                                             {"Pedestrian", NPCType::Pedestrian},
                                             {"WeedStore", NPCType::WeedStore}});
    engine::Reflect<NPCData>("NPCData")
        .Field("npcType", &NPCData::npcType)
        .Field("npcName", &NPCData::npcName)
        .Field("requiredLevel", &NPCData::requiredLevel)
        .Field("questions", &NPCData::questions)
        .Field("conversations", &NPCData::conversations);
}

}  // namespace game

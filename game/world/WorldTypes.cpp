#include "game/world/WorldTypes.h"

#include "game/world/DoorInteraction.h"
#include "game/world/GarageOwner.h"
#include "game/world/HouseOwner.h"
#include "game/world/HoverPanel.h"
#include "game/world/InteractionSystem.h"
#include "game/world/LibraryOwner.h"
#include "game/world/NPCData.h"
#include "game/world/NPCInteraction.h"
#include "game/world/NPCSpawner.h"
#include "game/world/PatrollingNPC.h"
#include "game/world/RestaurantOwner.h"
#include "game/world/RoamingNPC.h"
#include "game/world/ShopDoor.h"
#include "game/world/ShopOwner.h"
#include "game/world/TrafficCar.h"
#include "game/world/UIInteraction.h"
#include "game/world/WeedShopOwner.h"
#include "game/world/WorldRules.h"

namespace game {

void RegisterWorldTypes() {
    DoorInteraction::Reflect();
    DoorOwner::ReflectOwner<ShopOwner>("ShopOwner");
    DoorOwner::ReflectOwner<LibraryOwner>("LibraryOwner");
    DoorOwner::ReflectOwner<RestaurantOwner>("RestaurantOwner");
    DoorOwner::ReflectOwner<GarageOwner>("GarageOwner");
    DoorOwner::ReflectOwner<HouseOwner>("HouseOwner");
    WeedShopOwner::Reflect();
    ShopDoor::Reflect();
    NPCData::Reflect();
    NPCInteraction::Reflect();
    UIInteraction::Reflect();
    PatrollingNPC::Reflect();
    RoamingNPC::Reflect();
    NPCSpawner::Reflect();
    TrafficCar::Reflect();
    InteractionSystem::Reflect();
    HoverPanel::Reflect();
    AddWorldRules();
}

}  // namespace game

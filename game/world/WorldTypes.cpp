/*
 * Publishes the world's components, enums and NPC data to the reflection system under string
 * names, then adds the validation rules for them. RegisterWorldTypes is the way in: it registers
 * the hover and interaction types itself and leaves doors, owners and people to two helpers. Each
 * entry ties a string to a C++ member pointer. The compiler checks the pointer but not the string,
 * so renaming a member in C++ does not rename it for whoever looks it up by name.
 */
#include "game/world/WorldTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/LayerMaskField.h"
#include "game/ui/MainMenuUI.h"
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
namespace {

// Serves the owner classes that share these two fields and three methods. A class lacking one of
// them fails to compile where it is registered. The name is passed in because C++ offers no
// portable way to get it from the type.
template <typename Owner>
void ReflectOwner(const char* name) {
    engine::Reflect<Owner>(name)
        .Field("agent", &Owner::agent)
        .Field("patrollingNPC", &Owner::patrollingNPC)
        .Method("LoadState", &Owner::LoadState)
        .Method("AgentState", &Owner::AgentState)
        .Method("SaveState", &Owner::SaveState);
}

void RegisterDoorsAndOwners() {
    using engine::Reflect;
    // Pairs names with values, so the order here is free. A new door type needs an entry here and
    // a case in HasOwner in WorldRules.cpp, or its doors are reported as having no owner.
    engine::ReflectEnum<DoorType>("DoorType", {{"Shop", DoorType::Shop},
                                               {"Library", DoorType::Library},
                                               {"Restaurant", DoorType::Restaurant},
                                               {"Garage", DoorType::Garage},
                                               {"House", DoorType::House}});
    ReflectOwner<ShopOwner>("ShopOwner");
    ReflectOwner<LibraryOwner>("LibraryOwner");
    ReflectOwner<RestaurantOwner>("RestaurantOwner");
    ReflectOwner<GarageOwner>("GarageOwner");
    ReflectOwner<HouseOwner>("HouseOwner");
    // Written out because this class has no LoadState or SaveState, which ReflectOwner insists on.
    // The entries are the same as in WeedShopOwner::Reflect, so a change to one list belongs in
    // the other.
    Reflect<WeedShopOwner>("WeedShopOwner")
        .Field("agent", &WeedShopOwner::agent)
        .Field("patrollingNPC", &WeedShopOwner::patrollingNPC)
        .Method("AgentState", &WeedShopOwner::AgentState);
    // Of the five owner fields, validation asks only for the one that matches doorType; a House
    // door needs houseOwner and may leave the other four empty. UIInteraction calls OnInteraction,
    // OnDeal and OnNoInteraction directly, so these entries are a second way to them, by name.
    Reflect<DoorInteraction>("DoorInteraction")
        .Field("simpleDoor", &DoorInteraction::simpleDoor)
        .Field("door", &DoorInteraction::door)
        .Field("doorType", &DoorInteraction::doorType)
        .Field("rotateInsteadOfMove", &DoorInteraction::rotateInsteadOfMove)
        .Field("openOffset", &DoorInteraction::openOffset)
        .Field("openRotation", &DoorInteraction::openRotation)
        .Field("shopOwner", &DoorInteraction::shopOwner)
        .Field("garageOwner", &DoorInteraction::garageOwner)
        .Field("libraryOwner", &DoorInteraction::libraryOwner)
        .Field("restaurantOwner", &DoorInteraction::restaurantOwner)
        .Field("houseOwner", &DoorInteraction::houseOwner)
        .Method("OnKnock", &DoorInteraction::OnKnock)
        .Method("OnInteraction", &DoorInteraction::OnInteraction)
        .Method("OnDeal", &DoorInteraction::OnDeal)
        .Method("OnNoInteraction", &DoorInteraction::OnNoInteraction)
        .Method("OpenDoor", &DoorInteraction::OpenDoor)
        .Method("CloseDoor", &DoorInteraction::CloseDoor);
    // Has the same door and opening fields as DoorInteraction, but no door type, owners or knock,
    // only opening and closing.
    Reflect<ShopDoor>("ShopDoor")
        .Field("simpleDoor", &ShopDoor::simpleDoor)
        .Field("door", &ShopDoor::door)
        .Field("rotateInsteadOfMove", &ShopDoor::rotateInsteadOfMove)
        .Field("openOffset", &ShopDoor::openOffset)
        .Field("openRotation", &ShopDoor::openRotation)
        .Method("OpenDoor", &ShopDoor::OpenDoor)
        .Method("CloseDoor", &ShopDoor::CloseDoor);
}

void RegisterPeople() {
    using engine::Reflect;
    using engine::ReflectEnum;
    // The kind of person in a conversation, on which UIInteraction::BindButtons switches. A new
    // kind needs an entry here and a case there, or its buttons keep the handlers of the
    // conversation before.
    ReflectEnum<NPCType>("NPCType", {{"ShopOwner", NPCType::ShopOwner},
                                     {"RestaurantOwner", NPCType::RestaurantOwner},
                                     {"LibraryOwner", NPCType::LibraryOwner},
                                     {"GarageOwner", NPCType::GarageOwner},
                                     {"HouseOwner", NPCType::HouseOwner},
                                     {"Pedestrian", NPCType::Pedestrian},
                                     {"WeedStore", NPCType::WeedStore}});
    // The order within conversations matters, as the line is picked by position: one for a level
    // too low, one for a level reached. Validation wants at least one question and two lines.
    Reflect<NPCData>("NPCData")
        .Field("npcType", &NPCData::npcType)
        .Field("npcName", &NPCData::npcName)
        .Field("requiredLevel", &NPCData::requiredLevel)
        .Field("questions", &NPCData::questions)
        .Field("conversations", &NPCData::conversations);
    Reflect<NPCInteraction>("NPCInteraction").Field("npcData", &NPCInteraction::npcData);
    // An unset reference is allowed: UIInteraction tests each of these before use and leaves that
    // part of the overlay out. ShowInteraction is not in the list, so this table gives no way to
    // open a conversation by name, only to close one.
    Reflect<UIInteraction>("UIInteraction")
        .Field("mainMenuUI", &UIInteraction::mainMenuUI)
        .Field("questionText", &UIInteraction::questionText)
        .Field("interactionMessageText", &UIInteraction::interactionMessageText)
        .Field("messagePanel", &UIInteraction::messagePanel)
        .Field("dealDoneButton", &UIInteraction::dealDoneButton)
        .Field("questionPanel", &UIInteraction::questionPanel)
        .Field("interactionPanel", &UIInteraction::interactionPanel)
        .Field("leaveButton", &UIInteraction::leaveButton)
        .Field("shopCloseButton", &UIInteraction::shopCloseButton)
        .Method("HideMessage", &UIInteraction::HideMessage)
        .Method("PlaySoundAndHaptics", &UIInteraction::PlaySoundAndHaptics);

    using PatrolType = PatrollingNPC::NPCType;
    // A different enum from the NPCType above, so it carries its class name as a prefix; under the
    // bare name the two would share one string.
    ReflectEnum<PatrolType>("PatrollingNPC.NPCType", {{"Idle", PatrolType::Idle},
                                                       {"Patrolling", PatrolType::Patrolling},
                                                       {"WeedShopOwner", PatrolType::WeedShopOwner}});
    // Validation wants both pointA and pointB unless npcType is WeedShopOwner. ResumePatrol and
    // ColliderState are also what the conversation's leave buttons call on the NPC.
    Reflect<PatrollingNPC>("PatrollingNPC")
        .Field("npcType", &PatrollingNPC::npcType)
        .Field("pointA", &PatrollingNPC::pointA)
        .Field("pointB", &PatrollingNPC::pointB)
        .Field("idleAfterClick", &PatrollingNPC::idleAfterClick)
        .Method("ResumePatrol", &PatrollingNPC::ResumePatrol)
        .Method("ColliderState", &PatrollingNPC::ColliderState)
        .Method("ToggleIdleState", &PatrollingNPC::ToggleIdleState);
    // Where a patrol has two end points this has a radius, and the patrol rule in WorldRules.cpp
    // asks nothing of it.
    Reflect<RoamingNPC>("RoamingNPC")
        .Field("roamRadius", &RoamingNPC::roamRadius)
        .Field("idleAfterClick", &RoamingNPC::idleAfterClick)
        .Field("minPause", &RoamingNPC::minPause)
        .Field("maxPause", &RoamingNPC::maxPause)
        .Method("OnTapped", &RoamingNPC::OnTapped);
    Reflect<NPCSpawner>("NPCSpawner")
        .Field("npcTemplates", &NPCSpawner::npcTemplates)
        .Field("spawnPoints", &NPCSpawner::spawnPoints);
    // Only the settings are listed; running state such as the current speed and manoeuvre stays
    // out. Speed and turnRate belong together: the defaults, 6 m/s at 120 degrees (about 2.09
    // radians) a second, give a turning circle of 6 / 2.09, about 2.9 m in radius, and doubling
    // the speed alone doubles it.
    Reflect<TrafficCar>("TrafficCar")
        .Field("waypoints", &TrafficCar::waypoints)
        .Field("speed", &TrafficCar::speed)
        .Field("acceleration", &TrafficCar::acceleration)
        .Field("turnRate", &TrafficCar::turnRate)
        .Field("lookAhead", &TrafficCar::lookAhead)
        .Field("halfLength", &TrafficCar::halfLength)
        .Field("halfWidth", &TrafficCar::halfWidth)
        .Field("obstacleLayers", &TrafficCar::obstacleLayers)
        .Field("backOffDistance", &TrafficCar::backOffDistance);
}

}  // namespace

void RegisterWorldTypes() {
    using engine::Reflect;
    using engine::ReflectEnum;
    using HoverState = InteractionSystem::HoverState;

    // Prefixed with its class, like the patrol enum, to keep a nested type's name apart from
    // others.
    ReflectEnum<HoverState>("InteractionSystem.HoverState", {{"None", HoverState::None},
                                                             {"NPC", HoverState::NPC},
                                                             {"Item", HoverState::Item},
                                                             {"Door", HoverState::Door},
                                                             {"MachineCash", HoverState::MachineCash},
                                                             {"MoneyBag", HoverState::MoneyBag}});
    Reflect<HoverPanel>("HoverPanel")
        .Field("panel", &HoverPanel::panel)
        .Field("text", &HoverPanel::text)
        .Field("animationDuration", &HoverPanel::animationDuration)
        .Field("animationEase", &HoverPanel::animationEase);
    // There is a layer field for each hover state but None, with pickupLayer beside Item. A new
    // kind of target would need both a state above and a layer here.
    Reflect<InteractionSystem>("InteractionSystem")
        .Field("cameraTransform", &InteractionSystem::cameraTransform)
        .Field("holdParent", &InteractionSystem::holdParent)
        .Field("hoverPanel", &InteractionSystem::hoverPanel)
        .Field("interactionRange", &InteractionSystem::interactionRange)
        .Field("pickupLayer", &InteractionSystem::pickupLayer)
        .Field("npcLayer", &InteractionSystem::npcLayer)
        .Field("doorLayer", &InteractionSystem::doorLayer)
        .Field("machineCashLayer", &InteractionSystem::machineCashLayer)
        .Field("moneyBagLayer", &InteractionSystem::moneyBagLayer)
        .Field("moveDuration", &InteractionSystem::moveDuration)
        .Field("throwForce", &InteractionSystem::throwForce)
        .Field("pickButton", &InteractionSystem::pickButton)
        .Field("dropButton", &InteractionSystem::dropButton)
        .Field("throwButton", &InteractionSystem::throwButton)
        .Field("drawRaycast", &InteractionSystem::drawRaycast)
        .Method("PickupItem", &InteractionSystem::PickupItem);
    RegisterDoorsAndOwners();
    RegisterPeople();
    // Only adds the rule. Its checks run when the validator calls it, not during registration.
    AddWorldRules();
}

}  // namespace game

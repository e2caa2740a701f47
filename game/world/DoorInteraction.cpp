/*
 * Drives a door through knock, owner visit and outcome. OnKnock starts the OwnerAtDoor routine,
 * which brings the owner and then waits; OnInteraction during that wait keeps the routine from
 * ending the visit, and OnDeal or OnNoInteraction finishes it. The flags, the two models'
 * visibility and the owner's agent change together, and SaveAllStates writes the door's part to
 * the PrefStore. Start reads it back through Restore, after OnCreate has picked the owner and the
 * collider.
 */
#include "game/world/DoorInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/trash/GameManager.h"
#include "game/world/DoorMotion.h"
#include "game/world/GarageOwner.h"
#include "game/world/HouseOwner.h"
#include "game/world/LibraryOwner.h"
#include "game/world/RestaurantOwner.h"
#include "game/world/ShopOwner.h"

namespace game {
namespace {

constexpr float kOwnerComesSeconds = 1;
constexpr float kOwnerWaitsSeconds = 5;
constexpr float kRestoreSeconds = 0.5f;

// Either model may be left unset in the scene; an unset one is skipped here and counts as not
// shown below.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

// This flips the position rather than setting it, so each visit needs two calls: one when the
// owner comes and one when the owner leaves.
void ToggleOwnerPosition() {
    if (const auto& session = Game_Controller::Instance().gameManager) session->ToggleOwnerPosition();
}

}  // namespace

engine::Ref<DoorInteraction> DoorInteraction::CurrentDoor;

const char* DoorTypeName(DoorType type) {
    switch (type) {
        case DoorType::Shop: return "Shop";
        case DoorType::Library: return "Library";
        case DoorType::Restaurant: return "Restaurant";
        case DoorType::Garage: return "Garage";
        case DoorType::House: return "House";
    }
    // Reached only by a value outside the enum, which then shares the shop's name and keys.
    return "Shop";
}

void DoorInteraction::OnCreate() {
    Game_Controller::Instance().doorInteraction = this;
    // The five typed owner references narrow to one DoorOwner here, so the rest of the class needs
    // no switch on the type.
    switch (doorType) {
        case DoorType::Shop: currentOwner = shopOwner; break;
        case DoorType::Library: currentOwner = libraryOwner; break;
        case DoorType::Restaurant: currentOwner = restaurantOwner; break;
        case DoorType::Garage: currentOwner = garageOwner; break;
        case DoorType::House: currentOwner = houseOwner; break;
    }
    if (!currentOwner)
        engine::Log::Warning("DoorInteraction on '{}': no {} owner is set; the door opens without one", name(),
                             DoorTypeName(doorType));
    knockCollider = object().GetComponent<engine::BoxCollider>();
}

void DoorInteraction::Start() { Restore(); }

// The prefix is joined with the type's name, so a garage door's keys end in "Garage". Doors of the
// same type read and write the same entries.
std::string DoorInteraction::Key(std::string_view prefix) const {
    return std::string(prefix) + DoorTypeName(doorType);
}

// With nothing saved, the defaults give a closed door without a conversation: the main model
// shown, the second one hidden.
void DoorInteraction::Restore() {
    engine::PrefStore& store = engine::PrefStore::Current();
    interaction = store.GetInt(Key(keys::DoorInteractionPrefix), 0) == 1;
    isOpen = store.GetInt(Key(keys::DoorOpenStatePrefix), 0) == 1;
    SetShown(simpleDoor, store.GetInt(Key(keys::DoorSimpleActivePrefix), 0) == 1);
    SetShown(door, store.GetInt(Key(keys::DoorActivePrefix), 1) == 1);
    if (!isOpen) return;
    for (const engine::Ref<engine::SceneObject>* model : {&door, &simpleDoor}) {
        if (!*model) continue;
        engine::Transform& tf = (*model)->transform();
        // The models start in their closed pose, so an open door has to be moved again. Sliding is
        // immediate: a model at x = 2 with an offset of 1 lands on 3.
        if (rotateInsteadOfMove) engine::Tweens::RotateLocal(tf, openRotation, kRestoreSeconds);
        else tf.SetLocalPosition(tf.localPosition() + openOffset);
    }
}

// Acts on CurrentDoor, which can be another door than this one, so CurrentDoor must be set before
// OnKnock runs.
void DoorInteraction::SetKnockable(bool on) const {
    // The knock target is the knocked door's own collider (the last knocked is this one).
    const DoorInteraction* knocked = CurrentDoor ? CurrentDoor.get() : this;
    if (knocked->knockCollider) knocked->knockCollider->SetEnabled(on);
}

// The collider goes off first and stays off during the visit, so a second knock cannot start a
// second routine. Only a refusal switches it on again.
void DoorInteraction::OnKnock() {
    SetKnockable(false);
    SetShown(simpleDoor, true);
    StartRoutine(OwnerAtDoor());
}

// Counted from the knock, the owner arrives after 1 s and the check for a conversation comes at 6
// s.
engine::Routine DoorInteraction::OwnerAtDoor() {
    co_await engine::Wait(kOwnerComesSeconds);
    ToggleOwnerPosition();
    if (currentOwner) currentOwner->AgentState(true);
    SetShown(door, true);
    SaveAllStates();
    co_await engine::Wait(kOwnerWaitsSeconds);
    // OnInteraction sets this flag during the wait; the visit then stays open until OnDeal or
    // OnNoInteraction is called.
    if (!interaction) {
        engine::Log::Info("noooooooooooooo");
        OnNoInteraction();
    }
}

void DoorInteraction::OnInteraction() {
    interaction = true;
    engine::PrefStore::Current().SetInt(Key(keys::DoorInteractionPrefix), 1);
}

// The second model stays visible from the knock, so hiding the main one leaves it as the opened
// door. OpenDoor saves once more, because isOpen changes only there.
void DoorInteraction::OnDeal() {
    if (currentOwner) currentOwner->AgentState(false);
    ToggleOwnerPosition();
    SetShown(door, false);
    SaveAllStates();
    OpenDoor();
}

// Undoes the knock step by step: agent off, owner back, first model shown, collider on. The save
// must follow these changes, since it reads the models and the flag as they stand.
void DoorInteraction::OnNoInteraction() {
    if (currentOwner) currentOwner->AgentState(false);
    ToggleOwnerPosition();
    SetShown(simpleDoor, false);
    SetShown(door, true);
    SetKnockable(true);
    interaction = false;
    SaveAllStates();
    // A refusal can come before the five seconds are over. The waiting OwnerAtDoor would then find
    // interaction false and run this method again, flipping the owner's position a third time.
    StopAllRoutines();
}

// The move is relative to where the models stand, so call this on a closed door; a second call
// would shift them further.
void DoorInteraction::OpenDoor() {
    MoveDoorOpen({door, simpleDoor, rotateInsteadOfMove, openOffset, openRotation});
    isOpen = true;
    SaveAllStates();
}

// The reverse of OpenDoor by the same offset or rotation, so it expects models that are open.
void DoorInteraction::CloseDoor() {
    MoveDoorClosed({door, simpleDoor, rotateInsteadOfMove, openOffset, openRotation});
    isOpen = false;
    SaveAllStates();
}

// Visibility is taken from the models themselves, so switch them before calling this. An unset
// model is saved as 0.
void DoorInteraction::SaveAllStates() const {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(Key(keys::DoorInteractionPrefix), interaction ? 1 : 0);
    store.SetInt(Key(keys::DoorOpenStatePrefix), isOpen ? 1 : 0);
    store.SetInt(Key(keys::DoorSimpleActivePrefix), Shown(simpleDoor) ? 1 : 0);
    store.SetInt(Key(keys::DoorActivePrefix), Shown(door) ? 1 : 0);
    store.Save();
}

void DoorInteraction::Reflect() {
    engine::ReflectEnum<DoorType>("DoorType", {{"Shop", DoorType::Shop},
                                               {"Library", DoorType::Library},
                                               {"Restaurant", DoorType::Restaurant},
                                               {"Garage", DoorType::Garage},
                                               {"House", DoorType::House}});
    engine::Reflect<DoorInteraction>("DoorInteraction")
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
}

}  // namespace game

/*
 * Passes the door's scene settings to the shared door motion functions and registers both actions
 * by name for binding.
 */
#include "game/world/ShopDoor.h"

#include "engine/data/Reflection.h"
#include "game/world/DoorMotion.h"

namespace game {

// The order of the values matters: door and simpleDoor have the same type, so swapping them would
// still compile. CloseDoor must list the same settings.
void ShopDoor::OpenDoor() { MoveDoorOpen({door, simpleDoor, rotateInsteadOfMove, openOffset, openRotation}); }

void ShopDoor::CloseDoor() { MoveDoorClosed({door, simpleDoor, rotateInsteadOfMove, openOffset, openRotation}); }

void ShopDoor::Reflect() {
    engine::Reflect<ShopDoor>("ShopDoor")
        .Field("simpleDoor", &ShopDoor::simpleDoor)
        .Field("door", &ShopDoor::door)
        .Field("rotateInsteadOfMove", &ShopDoor::rotateInsteadOfMove)
        .Field("openOffset", &ShopDoor::openOffset)
        .Field("openRotation", &ShopDoor::openRotation)
        .Method("OpenDoor", &ShopDoor::OpenDoor)
        .Method("CloseDoor", &ShopDoor::CloseDoor);
}

}  // namespace game

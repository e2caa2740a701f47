#include "game/world/ShopDoor.h"

#include "game/world/DoorMotion.h"

namespace game {

void ShopDoor::OpenDoor() { MoveDoorOpen({door, simpleDoor, rotateInsteadOfMove, openOffset, openRotation}); }

void ShopDoor::CloseDoor() { MoveDoorClosed({door, simpleDoor, rotateInsteadOfMove, openOffset, openRotation}); }

}  // namespace game

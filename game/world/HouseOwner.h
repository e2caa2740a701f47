#pragma once
// The house owner, behind the house's door; saved under "HouseOwnerData".
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/world/DoorOwner.h"

namespace game {

using HouseOwnerData = OwnerData;

class HouseOwner final : public DoorOwner {
public:
    HouseOwner() : DoorOwner(keys::HouseOwnerData) {}
    void OnCreate() override { Game_Controller::Instance().houseOwner = this; }
};

}  // namespace game

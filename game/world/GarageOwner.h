#pragma once
// The garage owner, behind the garage's door; saved under "GarageOwnerData".
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/world/DoorOwner.h"

namespace game {

using GarageOwnerData = OwnerData;

class GarageOwner final : public DoorOwner {
public:
    GarageOwner() : DoorOwner(keys::GarageOwnerData) {}
    void OnCreate() override { Game_Controller::Instance().garageOwner = this; }
};

}  // namespace game

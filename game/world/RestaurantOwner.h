#pragma once
// The restaurant owner, behind the restaurant's door; saved under "RestaurantOwnerData".
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/world/DoorOwner.h"

namespace game {

using RestaurantOwnerData = OwnerData;

class RestaurantOwner final : public DoorOwner {
public:
    RestaurantOwner() : DoorOwner(keys::RestaurantOwnerData) {}
    void OnCreate() override { Game_Controller::Instance().restaurantOwner = this; }
};

}  // namespace game

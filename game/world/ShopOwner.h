#pragma once
// The shop owner, behind the shop's door; saved under "ShopOwnerData".
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/world/DoorOwner.h"

namespace game {

using ShopOwnerData = OwnerData;

class ShopOwner final : public DoorOwner {
public:
    ShopOwner() : DoorOwner(keys::ShopOwnerData) {}
    void OnCreate() override { Game_Controller::Instance().shopOwner = this; }
};

}  // namespace game

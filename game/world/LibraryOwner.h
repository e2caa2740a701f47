#pragma once
// The library owner, behind the library's door; saved under "LibraryOwnerData".
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/world/DoorOwner.h"

namespace game {

using LibraryOwnerData = OwnerData;

class LibraryOwner final : public DoorOwner {
public:
    LibraryOwner() : DoorOwner(keys::LibraryOwnerData) {}
    void OnCreate() override { Game_Controller::Instance().libraryOwner = this; }
};

}  // namespace game

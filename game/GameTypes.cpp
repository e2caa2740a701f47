#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/core/LevelRules.h"
#include "game/inventory/InventoryTypes.h"
#include "game/trash/TrashTypes.h"
#include "game/ui/UiTypes.h"
#include "game/world/WorldTypes.h"

namespace game {

void RegisterGameTypes() {
    // One line per subsystem.
    RegisterCoreTypes();
    RegisterTrashTypes();
    RegisterInventoryTypes();
    RegisterUiTypes();
    RegisterWorldTypes();
    AddLevelRules();
}

}  // namespace game

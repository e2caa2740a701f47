#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/core/LevelRules.h"
#include "game/trash/TrashTypes.h"

namespace game {

void RegisterGameTypes() {
    // One line per subsystem.
    RegisterCoreTypes();
    RegisterTrashTypes();
    AddLevelRules();
}

}  // namespace game

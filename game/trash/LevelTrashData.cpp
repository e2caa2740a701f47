/*
 * Registers LevelTrashData's fields with the engine's reflection under text names, which are
 * separate from the members, so renaming a member in C++ leaves its registered name unchanged.
 */
#include "game/trash/LevelTrashData.h"

#include "engine/data/Reflection.h"

namespace game {

void LevelTrashData::Reflect() {
    engine::Reflect<LevelTrashData>("LevelTrashData")
        .Field("levelId", &LevelTrashData::levelId)
        .Field("playerPos", &LevelTrashData::playerPos)
        .Field("ownerInitialPosition", &LevelTrashData::ownerInitialPosition)
        .Field("ownerDoorPosition", &LevelTrashData::ownerDoorPosition)
        .Field("objectiveText", &LevelTrashData::objectiveText)
        .Field("trashSpawns", &LevelTrashData::trashSpawns);
}

}  // namespace game

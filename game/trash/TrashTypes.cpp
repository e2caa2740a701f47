#include "game/trash/TrashTypes.h"

#include "engine/data/Reflection.h"
#include "game/trash/Trash.h"
#include "game/trash/TrashSpawner.h"

namespace game {

void RegisterTrashTypes() {
    using engine::Reflect;

    Reflect<Trash>("Trash").Field("basketFillValue", &Trash::basketFillValue);
    Reflect<TrashSpawner>("TrashSpawner")
        .Field("allTrashData", &TrashSpawner::allTrashData)
        .Field("trashParent", &TrashSpawner::trashParent)
        .Field("binInHandPos", &TrashSpawner::binInHandPos)
        .Method("SpawnTrashForLevel", &TrashSpawner::SpawnTrashForLevel)
        .Method("CheckTrashStatusAndProceed", &TrashSpawner::CheckTrashStatusAndProceed)
        .Method("ResetTrash", &TrashSpawner::ResetTrash);
}

}  // namespace game

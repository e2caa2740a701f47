#include "game/trash/TrashTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/LayerMaskField.h"
#include "game/trash/Trash.h"
#include "game/trash/TrashPickup.h"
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
    Reflect<TrashPickup>("TrashPickup")
        .Field("playerCamera", &TrashPickup::playerCamera)
        .Field("pickupRange", &TrashPickup::pickupRange)
        .Field("raycastBlockingLayers", &TrashPickup::raycastBlockingLayers)
        .Field("pickupButton", &TrashPickup::pickupButton)
        .Field("addBinPopUp", &TrashPickup::addBinPopUp)
        .Field("pointArrow", &TrashPickup::pointArrow)
        .Field("binInHandPos", &TrashPickup::binInHandPos)
        .Field("moveDuration", &TrashPickup::moveDuration)
        .Field("arcHeight", &TrashPickup::arcHeight)
        .Field("trashCounterText", &TrashPickup::trashCounterText)
        .Field("trashPoint", &TrashPickup::trashPoint)
        .Field("dumpDuration", &TrashPickup::dumpDuration)
        .Field("dumpArcHeight", &TrashPickup::dumpArcHeight)
        .Method("OnPickupButtonClicked", &TrashPickup::OnPickupButtonClicked)
        .Method("UpdateTrashCounterUI", &TrashPickup::UpdateTrashCounterUI);
}

}  // namespace game

/*
 * Registers the trash components with the engine's reflection, tying each type, field and method
 * to a name given as a string. The strings are separate from the C++ identifiers: renaming a
 * member means updating its pointer here, while the registered name changes only if the string is
 * edited too. Runtime state such as queues, counters and running flags is left out, so the lists
 * hold what is set from outside and what can be called by name.
 */
#include "game/trash/TrashTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/LayerMaskField.h"
#include "game/trash/BagCash.h"
#include "game/trash/DumpZone.h"
#include "game/trash/FirstMinuteGuide.h"
#include "game/trash/MachineCash.h"
#include "game/trash/MoneyBagArea.h"
#include "game/trash/Trash.h"
#include "game/trash/TrashBinHandler.h"
#include "game/trash/TrashPickup.h"
#include "game/trash/TrashPooler.h"
#include "game/trash/TrashSpawner.h"

namespace game {

void RegisterTrashTypes() {
    using engine::Reflect;

    Reflect<Trash>("Trash").Field("basketFillValue", &Trash::basketFillValue);
    // The same list stands in TrashSpawner::Reflect, so a change to one has to be repeated in the
    // other to keep them alike. The totals and the list of spawned pieces are not registered,
    // because SpawnTrashForLevel rebuilds them from the saved states.
    Reflect<TrashSpawner>("TrashSpawner")
        .Field("allTrashData", &TrashSpawner::allTrashData)
        .Field("trashParent", &TrashSpawner::trashParent)
        .Field("binInHandPos", &TrashSpawner::binInHandPos)
        .Method("SpawnTrashForLevel", &TrashSpawner::SpawnTrashForLevel)
        .Method("CheckTrashStatusAndProceed", &TrashSpawner::CheckTrashStatusAndProceed)
        .Method("ResetTrash", &TrashSpawner::ResetTrash);
    // Covers both halves of the component, the pickup and the dump out of the bin.
    // DumpTrashForModel is not among the methods, so this registration gives no way to start a
    // dump by name.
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
        .Field("trashLeftText", &TrashPickup::trashLeftText)
        .Field("trashPoint", &TrashPickup::trashPoint)
        .Field("dumpDuration", &TrashPickup::dumpDuration)
        .Field("dumpArcHeight", &TrashPickup::dumpArcHeight)
        .Method("OnPickupButtonClicked", &TrashPickup::OnPickupButtonClicked)
        .Method("UpdateTrashCounterUI", &TrashPickup::UpdateTrashCounterUI);
    Reflect<DumpZone>("DumpZone")
        .Field("binCap", &DumpZone::binCap)
        .Field("openAngle", &DumpZone::openAngle)
        .Field("animationDuration", &DumpZone::animationDuration)
        .Field("pointArrow", &DumpZone::pointArrow);
    Reflect<TrashBinHandler>("TrashBinHandler")
        .Method("CheckIfBinIsEmpty", &TrashBinHandler::CheckIfBinIsEmpty)
        .Method("LogTrashInBin", &TrashBinHandler::LogTrashInBin)
        .Method("ClearAllTrashFromBin", &TrashBinHandler::ClearAllTrashFromBin);
    // Matches the list in TrashPooler::Reflect; the two have to be changed together. The pool and
    // the waiting queue stay out, as they fill at run time.
    Reflect<TrashPooler>("TrashPooler")
        .Field("binInHandPos", &TrashPooler::binInHandPos)
        .Field("trashPoint", &TrashPooler::trashPoint)
        .Field("moveDuration", &TrashPooler::moveDuration)
        .Field("arcHeight", &TrashPooler::arcHeight)
        .Method("EnqueueTrash", &TrashPooler::EnqueueTrash);
    // Shares its outline, collider, distance, duration and the two cash methods with BagCash
    // below, but its object field is named cash, not cashBag. The arrow and onCashTaken are
    // registered for this type only.
    Reflect<MachineCash>("MachineCash")
        .Field("cash", &MachineCash::cash)
        .Field("cashOutline", &MachineCash::cashOutline)
        .Field("cashCollider", &MachineCash::cashCollider)
        .Field("moveDistance", &MachineCash::moveDistance)
        .Field("duration", &MachineCash::duration)
        .Field("pointArrow", &MachineCash::pointArrow)
        .Field("onCashTaken", &MachineCash::onCashTaken)
        .Method("CashOut", &MachineCash::CashOut)
        .Method("CashIn", &MachineCash::CashIn);
    // MoneyBagStatus is the one method here that MachineCash has no counterpart for.
    Reflect<BagCash>("BagCash")
        .Field("cashBag", &BagCash::cashBag)
        .Field("cashOutline", &BagCash::cashOutline)
        .Field("cashCollider", &BagCash::cashCollider)
        .Field("moveDistance", &BagCash::moveDistance)
        .Field("duration", &BagCash::duration)
        .Method("CashOut", &BagCash::CashOut)
        .Method("CashIn", &BagCash::CashIn)
        .Method("MoneyBagStatus", &BagCash::MoneyBagStatus);
    // Fields only: nothing of the guide can be called by name through this registration.
    Reflect<FirstMinuteGuide>("FirstMinuteGuide")
        .Field("trunkHint", &FirstMinuteGuide::trunkHint)
        .Field("trashHint", &FirstMinuteGuide::trashHint)
        .Field("trashMarker", &FirstMinuteGuide::trashMarker)
        .Field("dumpHint", &FirstMinuteGuide::dumpHint)
        .Field("emptyHint", &FirstMinuteGuide::emptyHint)
        .Field("dumpMarker", &FirstMinuteGuide::dumpMarker)
        .Field("cashHint", &FirstMinuteGuide::cashHint);
    // The same three lid settings as DumpZone, without the arrow. They are registered per type, so
    // each component keeps its own values.
    Reflect<MoneyBagArea>("MoneyBagArea")
        .Field("binCap", &MoneyBagArea::binCap)
        .Field("openAngle", &MoneyBagArea::openAngle)
        .Field("animationDuration", &MoneyBagArea::animationDuration);
}

}  // namespace game

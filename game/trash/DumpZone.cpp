#include "game/trash/DumpZone.h"

#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/inventory/InventoryItemView.h"
#include "game/trash/BinLid.h"
#include "game/trash/TrashBinHandler.h"
#include "game/ui/MainMenuUI.h"
#include "sdk/fpc/FirstPersonController.h"

namespace game {

void DumpZone::OnCreate() { Game_Controller::Instance().dumpZone = this; }

void DumpZone::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (binCap) SwingBinLid(*binCap, openAngle, animationDuration, *this);
    Game_Controller& registry = Game_Controller::Instance();
    // With nothing in the bin there is nothing to dump: only emptying the bin gives the
    // controller back, so taking it now (a second visit, a restart at the dump pose) would hold
    // the player there for good.
    if (const auto& bin = registry.trashBinHandler; bin && bin->IsEmpty()) return;
    isPlayerInDumpZone = true;
    if (auto& hud = registry.mainMenuUI) hud->AnimateOutAll_ExceptMainAndTrunkButton();
    if (auto& controller = registry.firstPersonController) controller->MoveToDesiredLocation();
    if (pointArrow) pointArrow->SetActive(true);
    if (auto& view = registry.inventoryItemView) view->PlayIconAnimation();
}

void DumpZone::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    isPlayerInDumpZone = false;
    if (binCap) SwingBinLid(*binCap, 0, animationDuration, *this);
    if (auto& hud = Game_Controller::Instance().mainMenuUI) hud->OnClick_ShowMenu_WithoutMainPanel();
}

void DumpZone::Reflect() {
    engine::Reflect<DumpZone>("DumpZone")
        .Field("binCap", &DumpZone::binCap)
        .Field("openAngle", &DumpZone::openAngle)
        .Field("animationDuration", &DumpZone::animationDuration)
        .Field("pointArrow", &DumpZone::pointArrow);
}

}  // namespace game

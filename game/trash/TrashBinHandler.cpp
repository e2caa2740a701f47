/*
 * Watches the bin's children and, once none are left, hands the level over from dumping to cash.
 * The handler sits on the bin object itself, so the pieces are found as children of its own
 * transform. The other systems are reached through Game_Controller, and one that is absent is
 * skipped without stopping the rest.
 */
#include "game/trash/TrashBinHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/trash/DumpZone.h"
#include "game/trash/GameManager.h"
#include "game/trash/MachineCash.h"
#include "game/trash/Trash.h"
#include "game/ui/MainMenuUI.h"
#include "sdk/fpc/FirstPersonController.h"

#include <vector>

namespace game {
namespace {

// Matches GameManager's objective index for taking the cash.
constexpr int kCashObjective = 2;

// Gathers the pieces into a separate list, so a caller can destroy them without walking the bin's
// children at the same time. Children without a Trash component are left out.
std::vector<engine::SceneObject*> TrashChildren(const engine::Transform& bin) {
    std::vector<engine::SceneObject*> pieces;
    for (engine::Transform* child : bin.Children())
        if (child->object().GetComponent<Trash>()) pieces.push_back(&child->object());
    return pieces;
}

}  // namespace

void TrashBinHandler::OnCreate() { Game_Controller::Instance().trashBinHandler = this; }

void TrashBinHandler::CheckIfBinIsEmpty() {
    // Counts children of any kind, so an object without Trash parented here would also hold the
    // level back. Nothing remembers an earlier pass: each call on an empty bin runs the whole
    // handover again.
    if (!IsEmpty()) return;
    engine::Log::Info("[TrashBinHandler] Bin is empty. Executing code...");
    Game_Controller& registry = Game_Controller::Instance();
    if (auto& hud = registry.mainMenuUI) hud->AnimateInAll_ExceptMainAndTrunkButton();
    if (auto& controller = registry.firstPersonController) {
        controller->cameraCanMove = true;
        controller->playerCanMove = true;
    }
    if (auto& machine = registry.machineCash) machine->CashOut();
    if (auto& manager = registry.gameManager) manager->ProceedToCashPhase(kCashObjective);
    if (auto& levelBar = registry.playerLevelSlider) levelBar->UpdateLevelProgress(true);
    // Bags tapped from now on move between the panels again.
    if (auto& zone = registry.dumpZone) zone->ClearPlayerInDumpZone();
}

void TrashBinHandler::LogTrashInBin() {
    engine::Log::Info("[TrashBinHandler] Trash objects in bin: {}", TrashChildren(transform()).size());
}

// Does not call CheckIfBinIsEmpty, so clearing the bin this way does not itself start the cash
// phase.
void TrashBinHandler::ClearAllTrashFromBin() {
    for (engine::SceneObject* piece : TrashChildren(transform())) engine::Destroy(*piece);
    engine::Log::Info("[TrashBinHandler] Cleared all trash from bin.");
}

void TrashBinHandler::Reflect() {
    engine::Reflect<TrashBinHandler>("TrashBinHandler")
        .Method("CheckIfBinIsEmpty", &TrashBinHandler::CheckIfBinIsEmpty)
        .Method("LogTrashInBin", &TrashBinHandler::LogTrashInBin)
        .Method("ClearAllTrashFromBin", &TrashBinHandler::ClearAllTrashFromBin);
}

}  // namespace game

/*
 * Leads a new player through a chain of hints, showing at most the current step's and storing the
 * progress in the preferences. Start restores the stored step and decides whether the guide still
 * applies. Update then passes the steps already followed and shows the current one once it is
 * ready. Followed and Ready read the state of other systems through Game_Controller and change
 * nothing. At Done the component disables itself.
 */
#include "game/trash/FirstMinuteGuide.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "game/core/GameManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryService.h"
#include "game/trash/DumpZone.h"
#include "game/trash/TrashSpawner.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr int kDone = static_cast<int>(FirstMinuteGuide::Step::Done);

// The first level is where a new player starts; the guide belongs to it alone.
constexpr int kFirstLevel = 0;

}  // namespace

void FirstMinuteGuide::Start() {
    // Hidden whatever the scene had switched on, since Update only touches the current step's
    // hint.
    for (Step hint : {Step::Trunk, Step::Trash, Step::Dump, Step::Cash}) Show(hint, false);
    engine::PrefStore& store = engine::PrefStore::Current();
    int followed = store.GetInt(keys::GuideStep, 0);
    // The number is checked before the cast, so step always holds a value from 0 to kDone.
    if (followed < 0 || followed > kDone) {
        engine::Log::Warning("[FirstMinuteGuide] {} holds {}; the hints count as followed", keys::GuideStep, followed);
        followed = kDone;
    }
    const auto& manager = Game_Controller::Instance().gameManager;
    // A player past the first level has had their first minute, also when a game over brings them back to it.
    if (followed < kDone && (!manager || manager->selectedLevel != kFirstLevel)) followed = kDone;
    step = static_cast<Step>(followed);
    // Stores a corrected step too, so once the guide counts as finished it stays so on later
    // starts.
    Save();
    if (step == Step::Done) SetEnabled(false);
}

void FirstMinuteGuide::Update() {
    // A loop, because the next step may be met already; several can pass in one frame without
    // their hints flashing up. Each is hidden before step moves on, as nothing would hide it
    // afterwards.
    while (step != Step::Done && Followed(step)) {
        Show(step, false);
        step = static_cast<Step>(static_cast<int>(step) + 1);
        Save();
    }
    if (step == Step::Done) {
        SetEnabled(false);
        return;
    }
    const bool ready = Ready(step);
    // The marker is placed before Show switches it on, so it does not first appear at an old spot.
    if (ready && step == Step::Trash) MarkNearestTrash();
    Show(step, ready);
}

// A missing system counts as followed, so a scene without it cannot hold the guide at a step that
// can never be met.
bool FirstMinuteGuide::Followed(Step hint) const {
    const Game_Controller& registry = Game_Controller::Instance();
    const auto& manager = registry.gameManager;
    switch (hint) {
    case Step::Trunk: {
        const auto& inventory = registry.inventoryService;
        if (!inventory) return true;
        const auto& bags = inventory->models();
        return std::any_of(bags.begin(), bags.end(), [](const auto& bag) { return !bag->isInTrunk; });
    }
    case Step::Trash: return !registry.trashSpawner || registry.trashSpawner->TotalTrashPicked() > 0;
    // The objective index drives both this test and Ready: at 0 the dump step waits hidden, at 1
    // its hint shows, at 2 it is passed and the cash step becomes ready.
    case Step::Dump: return !manager || manager->currentObjectiveIndex >= 2;
    case Step::Cash: return !manager || manager->LevelEnded();
    case Step::Done: return true;
    }
    return true;
}

// The counterpart of Followed: here a missing system means not ready, so the hint stays hidden.
bool FirstMinuteGuide::Ready(Step hint) const {
    const Game_Controller& registry = Game_Controller::Instance();
    const auto& manager = registry.gameManager;
    switch (hint) {
    case Step::Trunk: return true;
    case Step::Trash: return registry.trashSpawner && registry.trashSpawner->ActiveTrashCount() > 0;
    case Step::Dump: return manager && manager->currentObjectiveIndex == 1;
    case Step::Cash: return manager && manager->currentObjectiveIndex == 2;
    case Step::Done: return false;
    }
    return false;
}

// Called every frame with the current readiness, so a hint disappears again when its step stops
// being ready.
void FirstMinuteGuide::Show(Step hint, bool shown) {
    const auto set = [shown](auto& ref) {
        if (ref) ref->SetActive(shown);
    };
    switch (hint) {
    case Step::Trunk: set(trunkHint); break;
    case Step::Trash:
        set(trashHint);
        if (trashMarker) trashMarker->object().SetActive(shown);
        break;
    case Step::Dump: {
        // The way there is no help once there: the dump pose waits for a bag to be tapped.
        const auto& zone = Game_Controller::Instance().dumpZone;
        const bool atTheSite = zone && zone->isPlayerInDumpZone;
        if (dumpHint) dumpHint->SetActive(shown && !atTheSite);
        if (emptyHint) emptyHint->SetActive(shown && atTheSite);
        set(dumpMarker);
        break;
    }
    case Step::Cash: set(cashHint); break;
    case Step::Done: break;
    }
}

void FirstMinuteGuide::Save() const {
    engine::PrefStore& store = engine::PrefStore::Current();
    // The fallback -1 matches no step, so a missing key is written even for step 0, while an
    // unchanged step costs no write in later calls.
    if (store.GetInt(keys::GuideStep, -1) != static_cast<int>(step)) store.SetInt(keys::GuideStep, static_cast<int>(step));
}

void FirstMinuteGuide::MarkNearestTrash() {
    const auto& spawner = Game_Controller::Instance().trashSpawner;
    const auto& manager = Game_Controller::Instance().gameManager;
    if (!trashMarker || !spawner || !spawner->trashParent) return;
    engine::Transform& lying = *spawner->trashParent;
    // The chosen piece is kept for as long as it lies under the spawner's parent. Without this the
    // marker would jump between pieces as the player walks.
    if (markedPiece && markedPiece->parent() == &lying) return;
    if (!manager || !manager->player) return;
    const engine::Vector3 from = manager->player->position();
    float nearest = std::numeric_limits<float>::max();
    markedPiece = {};
    for (engine::Transform* piece : lying.Children()) {
        const engine::Vector3 offset = piece->position() - from;
        // Squared distance over the ground, which is enough for comparing: an offset of (3, 1, 4)
        // gives 9 + 16 = 25, and the height is left out.
        const float distance = offset.x * offset.x + offset.z * offset.z;
        if (distance < nearest) {
            nearest = distance;
            markedPiece = *piece;
        }
    }
    // With no piece left the marker stays where it was.
    if (markedPiece) trashMarker->SetPosition(markedPiece->position());
}

}  // namespace game

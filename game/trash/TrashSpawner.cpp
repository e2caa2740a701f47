/*
 * Builds a level's trash from its spawn entries and the state saved for each, and keeps that state
 * up to date. SpawnTrashForLevel chooses the current level, on which the keys written later
 * depend, and fills spawnedTrash with each live piece and its entry index. Later calls look a
 * piece up in that list to find its key, by object or by a transform inside it, and do nothing for
 * a piece that is not listed. Dumping a piece takes it off the list, while picking one up changes
 * only its saved state, its parent and the picked count.
 */
#include "game/trash/TrashSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/PrefTransaction.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/trash/GameManager.h"
#include "game/trash/TrashBinHandler.h"

#include <algorithm>

namespace game {
void TrashSpawner::OnCreate() { Game_Controller::Instance().trashSpawner = this; }

void TrashSpawner::SpawnTrashForLevel(int levelId) {
    // The check comes before any change, so a bad ID leaves the current level's pieces and
    // counters as they were.
    if (levelId < 0 || levelId >= static_cast<int>(allTrashData.size()) || !allTrashData[levelId]) {
        engine::Log::Error("Invalid level ID for trash data.");
        return;
    }
    currentLevelId = levelId;
    currentTrashData = allTrashData[levelId];
    ClearSpawnedTrash();
    totalTrashSpawned = 0;
    totalTrashPicked = 0;

    engine::PrefStore& store = engine::PrefStore::Current();
    const auto& entries = currentTrashData->trashSpawns;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const int state = store.GetInt(keys::TrashKey(levelId, index), static_cast<int>(TrashState::Lying));
        // Dumped entries are not counted either: with 10 entries, 3 of them dumped and 2 in the
        // bin, the totals come out as 7 spawned and 2 picked.
        if (state == static_cast<int>(TrashState::Dumped)) continue;
        const LevelTrashData::TrashSpawnData& entry = entries[index];
        if (!entry.trashPrefab) {
            engine::Log::Warning("Trash entry {} of level {} has no template", index, levelId);
            continue;
        }
        engine::SceneObject& piece = engine::Instantiate(*entry.trashPrefab);
        entry.spawnPoint.ApplyTo(piece.transform());
        if (state == static_cast<int>(TrashState::InBin)) {
            piece.SetActive(false);
            piece.transform().SetParent(binInHandPos.get(), true);
            // Counted here because a restored piece does not go through a pickup that would raise
            // the count.
            ++totalTrashPicked;
        } else {
            piece.transform().SetParent(trashParent.get(), true);
        }
        // The entry index is kept because skipped entries shift the list: if entry 1 of 0 to 3 is
        // dumped, entry 2 sits at position 1 but must still save under index 2.
        spawnedTrash.push_back({piece, index});
        ++totalTrashSpawned;
    }
}

void TrashSpawner::MarkTrashAsDeleted(engine::SceneObject& trashObj) {
    auto it = std::find_if(spawnedTrash.begin(), spawnedTrash.end(),
                           [&](const Spawned& spawned) { return spawned.object.get() == &trashObj; });
    if (it == spawnedTrash.end()) return;
    // The last piece's state, the cash phase and the level bar it sets off commit together.
    engine::PrefTransaction dumpStep;
    // The index is read before the erase below, which invalidates the iterator.
    WriteState(it->entryIndex, TrashState::Dumped);
    spawnedTrash.erase(it);
    engine::Destroy(trashObj);
    // Asked only after the state is written and the piece is off the list, so whatever an empty
    // bin sets off finds this piece already saved as dumped.
    if (auto& bin = Game_Controller::Instance().trashBinHandler) bin->CheckIfBinIsEmpty();
    engine::PrefStore::Current().Save();
}

void TrashSpawner::DropFromBin(engine::SceneObject& trashObj) {
    auto it = std::find_if(spawnedTrash.begin(), spawnedTrash.end(),
                           [&](const Spawned& spawned) { return spawned.object.get() == &trashObj; });
    if (it == spawnedTrash.end()) return;
    WriteState(it->entryIndex, TrashState::Dumped);
    spawnedTrash.erase(it);
    // Out of the bin now, so the bin counts as empty before the destruction at the frame's end.
    trashObj.transform().SetParent(nullptr, true);
    engine::Destroy(trashObj);
    // Both totals drop, so the number left to pick stays the same: 2 of 7 becomes 1 of 6, with 5
    // left either way.
    --totalTrashSpawned;
    --totalTrashPicked;
}

void TrashSpawner::CheckTrashStatusAndProceed() {
    // Counts the children of trashParent, so a picked piece holds the phase back until it has been
    // moved to another parent. Pieces already in the bin do not count.
    if (ActiveTrashCount() > 0) return;
    if (auto& manager = Game_Controller::Instance().gameManager) manager->ProceedToDumpingPhase(1);
}

const TrashSpawner::Spawned* TrashSpawner::SpawnedOf(const engine::Transform& trashTf) const {
    // Matching by ancestry lets a caller pass the transform of a nested part, such as a child that
    // carries the collider. Entries whose object has been destroyed are passed over.
    for (const Spawned& spawned : spawnedTrash)
        if (spawned.object && trashTf.IsChildOf(spawned.object->transform())) return &spawned;
    return nullptr;
}

std::string TrashSpawner::GetTrashKeyFromTransform(const engine::Transform& trashTf) const {
    const Spawned* spawned = SpawnedOf(trashTf);
    return spawned ? keys::TrashKey(currentLevelId, spawned->entryIndex) : std::string();
}

void TrashSpawner::SaveTrashState(const engine::Transform& trashTf, TrashState state) {
    if (const Spawned* spawned = SpawnedOf(trashTf)) WriteState(spawned->entryIndex, state);
}

void TrashSpawner::WriteState(int entryIndex, TrashState state) const {
    engine::PrefStore::Current().SetInt(keys::TrashKey(currentLevelId, entryIndex), static_cast<int>(state));
}

void TrashSpawner::ResetTrash() {
    if (!currentTrashData) return;
    engine::PrefStore& store = engine::PrefStore::Current();
    // Goes through the level's entries and not spawnedTrash, because dumped pieces have left that
    // list and their keys must go too. With its key absent an entry reads as lying again, so the
    // next SpawnTrashForLevel puts it back in the level.
    for (int index = 0; index < static_cast<int>(currentTrashData->trashSpawns.size()); ++index)
        store.DeleteKey(keys::TrashKey(currentLevelId, index));
    ClearSpawnedTrash();
}

void TrashSpawner::ClearSpawnedTrash() {
    // Pieces in the bin are destroyed along with those in the level, since both are listed. The
    // saved states are not touched, which lets a respawn restore them.
    for (const Spawned& spawned : spawnedTrash)
        if (spawned.object) engine::Destroy(*spawned.object);
    spawnedTrash.clear();
}

void TrashSpawner::Reflect() {
    engine::Reflect<TrashSpawner>("TrashSpawner")
        .Field("allTrashData", &TrashSpawner::allTrashData)
        .Field("trashParent", &TrashSpawner::trashParent)
        .Field("binInHandPos", &TrashSpawner::binInHandPos)
        .Method("SpawnTrashForLevel", &TrashSpawner::SpawnTrashForLevel)
        .Method("CheckTrashStatusAndProceed", &TrashSpawner::CheckTrashStatusAndProceed)
        .Method("ResetTrash", &TrashSpawner::ResetTrash);
}

}  // namespace game

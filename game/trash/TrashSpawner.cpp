#include "game/trash/TrashSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/PrefTransaction.h"
#include "game/core/GameManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/trash/TrashBinHandler.h"

#include <algorithm>

namespace game {
void TrashSpawner::OnCreate() { Game_Controller::Instance().trashSpawner = this; }

void TrashSpawner::SpawnTrashForLevel(int levelId) {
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
        const int state = store.GetInt(keys::TrashKey(levelId, index), kLying);
        if (state == kDumped) continue;
        const LevelTrashData::TrashSpawnData& entry = entries[index];
        if (!entry.trashPrefab) {
            engine::Log::Warning("Trash entry {} of level {} has no template", index, levelId);
            continue;
        }
        engine::SceneObject& piece = engine::Instantiate(*entry.trashPrefab);
        entry.spawnPoint.ApplyTo(piece.transform());
        if (state == kInBin) {
            piece.SetActive(false);
            piece.transform().SetParent(binInHandPos.get(), true);
            ++totalTrashPicked;
        } else {
            piece.transform().SetParent(trashParent.get(), true);
        }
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
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::TrashKey(currentLevelId, it->entryIndex), kDumped);
    spawnedTrash.erase(it);
    engine::Destroy(trashObj);
    if (auto& bin = Game_Controller::Instance().trashBinHandler) bin->CheckIfBinIsEmpty();
    store.Save();
}

void TrashSpawner::DropFromBin(engine::SceneObject& trashObj) {
    auto it = std::find_if(spawnedTrash.begin(), spawnedTrash.end(),
                           [&](const Spawned& spawned) { return spawned.object.get() == &trashObj; });
    if (it == spawnedTrash.end()) return;
    engine::PrefStore::Current().SetInt(keys::TrashKey(currentLevelId, it->entryIndex), kDumped);
    spawnedTrash.erase(it);
    // Out of the bin now, so the bin counts as empty before the destruction at the frame's end.
    trashObj.transform().SetParent(nullptr, true);
    engine::Destroy(trashObj);
    --totalTrashSpawned;
    --totalTrashPicked;
}

void TrashSpawner::CheckTrashStatusAndProceed() {
    if (ActiveTrashCount() > 0) return;
    if (auto& manager = Game_Controller::Instance().gameManager) manager->ProceedToDumpingPhase(1);
}

std::string TrashSpawner::GetTrashKeyFromTransform(const engine::Transform& trashTf) const {
    for (const Spawned& spawned : spawnedTrash)
        if (spawned.object && trashTf.IsChildOf(spawned.object->transform()))
            return keys::TrashKey(currentLevelId, spawned.entryIndex);
    return {};
}

void TrashSpawner::SaveTrashState(const engine::Transform& trashTf, int state) {
    const std::string key = GetTrashKeyFromTransform(trashTf);
    if (!key.empty()) engine::PrefStore::Current().SetInt(key, state);
}

void TrashSpawner::ResetTrash() {
    if (!currentTrashData) return;
    engine::PrefStore& store = engine::PrefStore::Current();
    for (int index = 0; index < static_cast<int>(currentTrashData->trashSpawns.size()); ++index)
        store.DeleteKey(keys::TrashKey(currentLevelId, index));
    ClearSpawnedTrash();
}

void TrashSpawner::ClearSpawnedTrash() {
    for (const Spawned& spawned : spawnedTrash)
        if (spawned.object) engine::Destroy(*spawned.object);
    spawnedTrash.clear();
}

}  // namespace game

#pragma once
// Puts the selected level's trash into the scene and remembers per spawn entry whether a piece
// lies in the level (under trashParent), sits in the bin (under binInHandPos, hidden) or was
// dumped (gone). A restart rebuilds exactly that picture from the "Game_{0}_Trash_{1}" keys.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/trash/LevelTrashData.h"

#include <string>
#include <vector>

namespace game {

class TrashSpawner final : public engine::Component {
public:
    // The saved state of one spawn entry; an absent key means lying. The numbers are saved data.
    enum class TrashState { Dumped = -1, InBin = 0, Lying = 1 };

    // Set in the scene.
    std::vector<engine::Ref<LevelTrashData>> allTrashData;
    engine::Ref<engine::Transform> trashParent;
    engine::Ref<engine::Transform> binInHandPos;

    void OnCreate() override;

    void SpawnTrashForLevel(int levelId);
    void MarkTrashAsDeleted(engine::SceneObject& trashObj);
    // A piece in the bin that nothing can dump any more (a repair on restore): saved as dumped and
    // gone at once, without a flight and without asking the bin whether it is now empty.
    void DropFromBin(engine::SceneObject& trashObj);
    void CheckTrashStatusAndProceed();
    // The state key of the spawned piece the transform belongs to; empty when it is none of ours.
    std::string GetTrashKeyFromTransform(const engine::Transform& trashTf) const;
    // Saves the state of the spawned piece the transform belongs to; pieces not ours are ignored.
    // The only writer of the state keys, with the spawner's own marks and the reset.
    void SaveTrashState(const engine::Transform& trashTf, TrashState state);
    void ResetTrash();

    int TotalTrashSpawned() const { return totalTrashSpawned; }
    int TotalTrashPicked() const { return totalTrashPicked; }
    void IncrementPickedCount() { ++totalTrashPicked; }
    int ActiveTrashCount() const { return trashParent ? trashParent->childCount() : 0; }
    int TotalSpawnedCount() const { return static_cast<int>(spawnedTrash.size()); }

    static void Reflect();

private:
    struct Spawned {
        engine::Ref<engine::SceneObject> object;
        int entryIndex;
    };
    void ClearSpawnedTrash();
    // The spawned piece the transform belongs to (the piece or a child of it).
    const Spawned* SpawnedOf(const engine::Transform& trashTf) const;
    void WriteState(int entryIndex, TrashState state) const;

    std::vector<Spawned> spawnedTrash;
    engine::Ref<LevelTrashData> currentTrashData;
    int currentLevelId = 0;
    int totalTrashSpawned = 0;
    int totalTrashPicked = 0;
};

}  // namespace game

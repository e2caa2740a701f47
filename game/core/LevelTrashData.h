#pragma once
// One level's design data: where the player and the owner stand, the objective texts and the
// trash to spawn. Posts are poses in world space (a data asset holds no scene objects).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataAsset.h"

#include <string>
#include <vector>

namespace game {

// A world pose: position and Euler degrees.
struct Pose {
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 eulerAngles{0, 0, 0};

    engine::Quaternion rotation() const { return engine::EulerToQuaternion(eulerAngles); }
    void ApplyTo(engine::Transform& transform) const { transform.SetPositionAndRotation(position, rotation()); }
};

class LevelTrashData final : public engine::DataAsset {
public:
    struct TrashSpawnData {
        Pose spawnPoint;
        engine::Ref<engine::SceneObject> trashPrefab;  // a template
    };

    int levelId = 0;
    Pose playerPos;
    Pose ownerInitialPosition;
    Pose ownerDoorPosition;
    std::vector<std::string> objectiveText;  // string table keys
    std::vector<TrashSpawnData> trashSpawns;
};

}  // namespace game

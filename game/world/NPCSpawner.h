#pragma once
// Puts a random NPC template at each spawn point when the scene starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace game {

class NPCSpawner final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::SceneObject>> npcTemplates;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;

    void Start() override;

    static void Reflect();
};

}  // namespace game

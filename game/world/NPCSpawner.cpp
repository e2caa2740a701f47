/*
 * Instantiates randomly drawn templates at the positions and rotations of the spawn points when
 * the component starts.
 */
#include "game/world/NPCSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Reflection.h"

namespace game {

void NPCSpawner::Start() {
    for (const engine::Ref<engine::Transform>& point : spawnPoints) {
        if (npcTemplates.empty()) return;
        // Drawn afresh for each point, so one template can appear several times and another not at
        // all.
        const engine::Ref<engine::SceneObject>& chosen = npcTemplates[engine::Random::Range(0, static_cast<int>(npcTemplates.size()))];
        // An unset template leaves its point empty; there is no second draw.
        if (!chosen || !point) continue;
        engine::Engine::Current().Instantiate(*chosen, point->position(), point->rotation());
    }
}

void NPCSpawner::Reflect() {
    engine::Reflect<NPCSpawner>("NPCSpawner")
        .Field("npcTemplates", &NPCSpawner::npcTemplates)
        .Field("spawnPoints", &NPCSpawner::spawnPoints);
}

}  // namespace game

/*
 * Requests the configured scene from the engine's scene manager in Start; reflection exposes the
 * name to scene data.
 */
#include "game/ui/LoadSceneOnStart.h"

#include "engine/core/Engine.h"
#include "engine/data/Reflection.h"

namespace game {

void LoadSceneOnStart::Start() { engine::Engine::Current().scenes().LoadScene(sceneName); }

void LoadSceneOnStart::Reflect() {
    engine::Reflect<LoadSceneOnStart>("LoadSceneOnStart").Field("sceneName", &LoadSceneOnStart::sceneName);
}

}  // namespace game

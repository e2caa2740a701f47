/*
 * Creates the host object in the persistent scene on first request and returns that same object
 * while it lives.
 */
#include "game/core/SingletonManager.h"

#include "engine/core/Engine.h"

namespace game {

engine::Ref<engine::SceneObject> SingletonManager::host;

engine::SceneObject& SingletonManager::gameobject() {
    // A lost host tests false here, so the next call makes another.
    if (!host) {
        engine::SceneManager& scenes = engine::Engine::Current().scenes();
        engine::SceneObject& made = scenes.PersistentScene().CreateObject("-SingletonManager");
        host = made;
    }
    return *host;
}

}  // namespace game

#pragma once
// Host of the lazily created singletons: one hidden object that survives scene loads.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class SingletonManager {
public:
    // Made on first use as "-SingletonManager" in the persistent scene.
    static engine::SceneObject& gameobject();

private:
    static engine::Ref<engine::SceneObject> host;
};

}  // namespace game

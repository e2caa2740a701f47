#pragma once
// Moves one object onto another, raised by a height offset.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class AssignModifyTransform final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> sourceObject;
    engine::Ref<engine::SceneObject> targetObject;
    float yOffset = 1;

    void AssignTransform();

    static void Reflect();
};

}  // namespace game

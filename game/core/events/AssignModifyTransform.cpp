#include "game/core/events/AssignModifyTransform.h"

#include "engine/core/Log.h"

namespace game {

void AssignModifyTransform::AssignTransform() {
    if (!sourceObject || !targetObject) {
        engine::Log::Warning("SourceObject or TargetObject is not assigned!");
        return;
    }
    targetObject->transform().SetPosition(sourceObject->transform().position() + engine::Vector3(0, yOffset, 0));
}

}  // namespace game

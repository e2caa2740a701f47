/*
 * Places the target at the source's position plus a height offset, each time AssignTransform is
 * called; it does not follow the source in between.
 */
#include "game/core/events/AssignModifyTransform.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"

namespace game {

void AssignModifyTransform::AssignTransform() {
    if (!sourceObject || !targetObject) {
        engine::Log::Warning("SourceObject or TargetObject is not assigned!");
        return;
    }
    // Only y is raised: a source at (2, 0, 5) with the default yOffset of 1 gives (2, 1, 5).
    targetObject->transform().SetPosition(sourceObject->transform().position() + engine::Vector3(0, yOffset, 0));
}

void AssignModifyTransform::Reflect() {
    engine::Reflect<AssignModifyTransform>("AssignModifyTransform")
        .Field("sourceObject", &AssignModifyTransform::sourceObject)
        .Field("targetObject", &AssignModifyTransform::targetObject)
        .Field("yOffset", &AssignModifyTransform::yOffset)
        .Method("AssignTransform", &AssignModifyTransform::AssignTransform);
}

}  // namespace game

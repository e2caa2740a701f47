#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name; }

bool Component::isActiveAndEnabled() const { return isEnabled && owner->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    if (owner->scene().IsConstructing() || !owner->activeInHierarchy()) return;
    if (enabled) {
        Engine::Current().OnComponentActivated(*this);
    } else if (enableNotified) {
        enableNotified = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(*this, id); }
void Component::StopAllRoutines() {
    if (routineCount > 0) Engine::Current().StopAllRoutines(*this);
}

}  // namespace engine

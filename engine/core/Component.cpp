/*
 * Keeps enrolled components in their type's live list, and in its enabled list between the enabled
 * and disabled notices. Each component stores its index in both, so leaving needs no search.
 * Enroll must come before other use, since owner and componentType are null until then.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() {
    if (!componentType) return;
    LeaveEnabledList();
    // Swap-remove: the finders sort what they take, so the list keeps no order.
    auto& live = componentType->live;
    // The component moved into the gap must learn its new index, or its own removal would take out
    // another entry.
    live[liveSlot] = live.back();
    live[liveSlot]->liveSlot = liveSlot;
    live.pop_back();
}

void Component::Enroll(SceneObject& object, const ComponentType& type) {
    static uint64_t lastAttachOrder = 0;
    owner = &object;
    componentType = &type;
    attachOrder = ++lastAttachOrder;
    liveSlot = type.live.size();
    type.live.push_back(this);
    ComponentTypes::Enlist(type);
}

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name; }

bool Component::isActiveAndEnabled() const { return isEnabled && owner->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    // During construction or under an inactive object only the flag changes; no notice goes out
    // from here.
    if (owner->scene().IsConstructing() || !owner->activeInHierarchy()) return;
    if (enabled) {
        Engine::Current().OnComponentActivated(*this);
    } else {
        NotifyDisabled();
    }
}

void Component::NotifyEnabled() {
    enableNotified = true;
    auto& list = componentType->enabled;
    // Holes are closed here too, so a type nobody reads does not grow without end.
    if (componentType->enabledHoles > list.size() / 2 && componentType->enabledReaders == 0)
        componentType->CloseEnabledHoles();
    // Taken after the holes are closed, which can shrink the list, and before OnEnable, which may
    // itself disable the component.
    enabledSlot = list.size();
    list.push_back(this);
    OnEnable();
}

void Component::NotifyDisabled() {
    if (!enableNotified) return;
    enableNotified = false;
    LeaveEnabledList();
    OnDisable();
}

void Component::LeaveEnabledList() {
    if (enabledSlot == kNotEnabled) return;
    // The slot is emptied rather than erased, so the other components' indexes stay valid.
    componentType->enabled[enabledSlot] = nullptr;
    ++componentType->enabledHoles;
    enabledSlot = kNotEnabled;
}

void ComponentType::CloseEnabledHoles() const {
    if (enabledHoles == 0) return;
    size_t kept = 0;
    // Compacts in place and keeps the order: [a, null, b] becomes [a, b], and b's slot goes from 2
    // to 1.
    for (Component* component : enabled) {
        if (!component) continue;
        component->enabledSlot = kept;
        enabled[kept++] = component;
    }
    enabled.resize(kept);
    enabledHoles = 0;
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(*this, id); }
void Component::StopAllRoutines() {
    if (routineCount > 0) Engine::Current().StopAllRoutines(*this);
}

}  // namespace engine

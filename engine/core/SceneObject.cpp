/*
 * Builds an object around its Transform, takes in further components and keeps the cached
 * active-in-hierarchy flag in step with the parents. Attach and RecomputeActivity notify
 * components themselves, except while the owning scene is constructing, when that is left to the
 * scene. Changes of activity run down the tree through the Transform's children.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string objectName) : name(std::move(objectName)), owningScene(&scene) {
    auto transform = std::make_unique<Transform>();
    // Stored first so the reverse-order destructor frees it last. It bypasses Attach, so no
    // activation notice is sent here.
    transform->Enroll(*this, ComponentTypeOf<Transform>());
    transformComponent = transform.get();
    components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Components go in reverse order, the Transform last.
    while (!components.empty()) components.pop_back();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->Enroll(*this, type);
    Component& attached = *component;
    components.push_back(std::move(component));
    if (!owningScene->IsConstructing() && isActiveInHierarchy && attached.enabled())
        Engine::Current().OnComponentActivated(attached);
    return attached;
}

bool SceneObject::IsBeingDestroyed() const {
    for (const Transform* at = transformComponent; at; at = at->parent())
        if (at->object().destroyPending) return true;
    return false;
}

void SceneObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    const Transform* parent = transformComponent->parent();
    RecomputeActivity(parent ? parent->object().activeInHierarchy() : true);
}

void SceneObject::RecomputeActivity(bool parentActive) {
    const bool nowActive = parentActive && isActiveSelf;
    // Children depend on this object only through nowActive, so an unchanged result ends the walk.
    // SetActive(true) under an inactive parent stops here: isActiveSelf is now true, but the
    // hierarchy flag stays false.
    if (nowActive == isActiveInHierarchy) return;
    isActiveInHierarchy = nowActive;
    if (!owningScene->IsConstructing()) {
        // Index loops: a notice may add components to this object.
        for (size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (nowActive) {
                if (component.enabled()) Engine::Current().OnComponentActivated(component);
            } else {
                component.StopAllRoutines();
                component.NotifyDisabled();
            }
        }
    }
    for (Transform* child : transformComponent->Children()) child->object().RecomputeActivity(nowActive);
}

}  // namespace engine

#pragma once
// A named node of a scene: activity, tag, layer, a Transform and the components it owns.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31, names in settings; 2 is "Ignore Raycast"

    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& scene() const { return *owningScene; }
    Transform& transform() const { return *transformComponent; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);
    // Destroy of this object or of one above it is pending until the end of the frame.
    bool IsBeingDestroyed() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    // Adds a component of a type known by its record (scene data, copies).
    Component& AddComponent(const ComponentType& type) { return type.add(*this); }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    // Takes ownership of a constructed component and tells it it exists, unless its scene is
    // still being constructed (then the scene tells everything at once when construction ends).
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void RecomputeActivity(bool parentActive);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* owningScene;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool destroyPending = false;
    bool tornDown = false;  // being freed by the end-of-frame teardown
    uint64_t sceneOrder = 0;  // rises with each object its scene takes in: its place in the scene
};

template <typename T>
concept HasOwnUpdate = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
template <typename T>
concept HasOwnFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>;

template <typename T>
ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>);
    static ComponentType type = [] {
        ComponentType made;
        made.id = typeid(T);
        made.hasUpdate = HasOwnUpdate<T>;
        made.hasFixedUpdate = HasOwnFixedUpdate<T>;
        if constexpr (std::is_default_constructible_v<T>)
            made.add = [](SceneObject& object) -> Component& { return object.AddComponent<T>(); };
        return made;
    }();
    return type;
}

// The types whose components are a T (for a final T, T's own), found by one cast per type on its
// first live component, so the finders never cast per component.
template <typename T>
const std::vector<const ComponentType*>& ComponentTypesOfKind() {
    static std::vector<const ComponentType*> kind;
    if constexpr (std::is_final_v<T>) {
        if (kind.empty()) kind.push_back(&ComponentTypeOf<T>());
    } else {
        static size_t seen = 0;
        static std::vector<const ComponentType*> undecided;  // listed while none of theirs lived
        const auto& listed = ComponentTypes::Listed();
        for (; seen < listed.size(); ++seen) undecided.push_back(listed[seen]);
        std::erase_if(undecided, [](const ComponentType* type) {
            if (type->live.empty()) return false;
            if (dynamic_cast<T*>(type->live.front())) kind.push_back(type);
            return true;
        });
    }
    return kind;
}

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), ComponentTypeOf<T>());
    return added;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !isActiveInHierarchy) return;
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transformComponent->Children()) {
        child->object().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* at = transformComponent; at; at = at->parent())
        if (T* found = at->object().GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine

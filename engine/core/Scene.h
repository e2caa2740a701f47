#pragma once
// A scene: the objects it owns (flat, in creation order) and its root order.
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "Root/Child/Grandchild" among these roots (the first root with the name that has the path).
SceneObject* FindInRoots(const std::vector<Transform*>& roots, std::string_view path);

class Scene {
public:
    explicit Scene(std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }

    // New objects are roots unless given a parent; they start active.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

    // While constructing, added components are not told they exist; EndConstruction then tells
    // every enabled component of every active object, object by object in creation order.
    void BeginConstruction() { constructing = true; }
    void EndConstruction();
    bool IsConstructing() const { return constructing; }
    // A scene that holds templates: it is never started, so its components never run.
    void MarkAsTemplateStore() { templateStore = constructing = true; }
    bool IsTemplateStore() const { return templateStore; }

    const std::vector<Transform*>& Roots() const { return roots; }
    int ObjectCount() const { return static_cast<int>(objects.size()); }
    // "FirstPersonController/Joint/PlayerCamera": a path from a root, or nullptr.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    template <typename T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const;

private:
    friend class SceneObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;

    // Moving a subtree between scenes; the caller fixes up root and sibling lists.
    std::vector<std::unique_ptr<SceneObject>> ExtractTree(SceneObject& root);
    void AdoptTree(std::vector<std::unique_ptr<SceneObject>> tree);
    void NotifyCreated(SceneObject& object);
    void DestroyAll();

    std::string sceneName;
    int index;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    bool constructing = false;
    bool templateStore = false;
    uint64_t lastObjectOrder = 0;
};

template <typename T>
void Scene::CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    // A final type has no subclasses, so its registered type alone decides: no cast per component
    // on the scans that run every frame.
    [[maybe_unused]] const ComponentType* exact = nullptr;
    if constexpr (std::is_final_v<T>) exact = &ComponentTypeOf<T>();
    for (const auto& object : objects) {
        if (object->tornDown || (!includeInactive && !object->activeInHierarchy())) continue;
        for (const auto& component : object->Components()) {
            if constexpr (std::is_final_v<T>) {
                if (&component->type() == exact) out.push_back(static_cast<T*>(component.get()));
            } else if (auto* typed = dynamic_cast<T*>(component.get())) {
                out.push_back(typed);
            }
        }
    }
}

}  // namespace engine

#pragma once
// The loaded scenes: the active one, the persistent one that survives loads, and loading by
// name or build index at the end of the frame.
#include "engine/core/EventSlot.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneManager {
public:
    // Builds a scene's content by name; false when there is no such scene.
    using SceneBuilder = std::function<bool(Scene&)>;

    SceneManager();
    ~SceneManager();

    Scene& ActiveScene() { return *active; }
    Scene& PersistentScene() { return *persistent; }
    const std::string& ActiveSceneName() const { return active->name(); }
    int ActiveSceneBuildIndex() const { return active->buildIndex(); }

    void SetBuildList(std::vector<std::string> scenes) { buildList = std::move(scenes); }
    const std::vector<std::string>& BuildList() const { return buildList; }
    int BuildIndexOf(const std::string& name) const;
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder = std::move(builder); }

    // Takes effect at the end of the frame. An unknown name or index logs an error and stays.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    bool IsLoadPending() const { return pendingLoad.has_value(); }
    // Replaces the active scene now with an empty one (tests and tools build scenes in code).
    Scene& CreateEmptyScene(const std::string& name);

    // The object (a root, or its root) moves to the persistent scene and survives loads.
    void MarkPersistent(SceneObject& object);

    // Across the active and the persistent scene.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    // In scene order: the active scene's objects, then the persistent one's, each object's
    // components in the order they were added. Costs the number of components of the kind.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectObjectsOfType(found, includeInactive);
        return found;
    }
    // The same into a list the caller keeps, for every-frame use without an allocation.
    template <typename T>
    void CollectObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto found = FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Told after a scene has loaded and its components were told they exist.
    EventSlot<Scene&> sceneLoaded;

    // Called by the frame loop at the end of the frame. False when there was nothing to load or
    // the scene could not be built (it starts empty then).
    bool ApplyPendingLoad();
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        int buildIndex;
    };
    bool Load(const PendingLoad& load);
    // Whether a live component is one the finders report, and where it goes in their order.
    bool IsFindable(const Component& component, bool includeInactive) const;
    bool ComesBefore(const Component& a, const Component& b) const;

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<std::string> buildList;
    SceneBuilder sceneBuilder;
    std::optional<PendingLoad> pendingLoad;
};

template <typename T>
void SceneManager::CollectObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (const ComponentType* type : ComponentTypesOfKind<T>())
        for (Component* component : type->live)
            if (IsFindable(*component, includeInactive)) out.push_back(static_cast<T*>(component));
    std::sort(out.begin(), out.end(), [this](const T* a, const T* b) { return ComesBefore(*a, *b); });
}

}  // namespace engine

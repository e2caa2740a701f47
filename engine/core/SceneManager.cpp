/*
 * Keeps two scenes side by side, one replaced on each load and one whose objects outlast loads,
 * and answers searches over both. A load request only records a name and index in pendingLoad;
 * ApplyPendingLoad later empties the active scene, has sceneBuilder fill its successor and
 * announces it through sceneLoaded. Searches and ordering put the active scene ahead of the
 * persistent one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager()
    : active(std::make_unique<Scene>("Untitled")), persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::UnloadAll() {
    if (active) active->DestroyAll();
    if (persistent) persistent->DestroyAll();
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    auto it = std::find(buildList.begin(), buildList.end(), name);
    return it == buildList.end() ? -1 : static_cast<int>(it - buildList.begin());
}

void SceneManager::LoadScene(const std::string& name) {
    const int buildIndex = BuildIndexOf(name);
    if (buildIndex < 0) {
        Log::Error("Scene '{}' cannot be loaded: it is not in the scene build list", name);
        return;
    }
    // A later valid request overwrites this one, so the last wins; a rejected request leaves the
    // earlier one pending.
    pendingLoad = PendingLoad{name, buildIndex};
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size())) {
        Log::Error("Scene with build index {} cannot be loaded: the build list has {} scenes", buildIndex,
                   buildList.size());
        return;
    }
    pendingLoad = PendingLoad{buildList[buildIndex], buildIndex};
}

bool SceneManager::ApplyPendingLoad() {
    if (!pendingLoad) return false;
    // Copied and cleared before loading, so a LoadScene call made during the load stays pending
    // for the next round instead of being wiped.
    const PendingLoad load = *pendingLoad;
    pendingLoad.reset();
    return Load(load);
}

bool SceneManager::Load(const PendingLoad& load) {
    // Emptied first because the assignment below installs the new scene before the old one's
    // destructor runs; teardown code should still see the old scene as active.
    active->DestroyAll();
    active = std::make_unique<Scene>(load.name, load.buildIndex);
    active->BeginConstruction();
    const bool built = sceneBuilder && sceneBuilder(*active);
    if (!built) Log::Error("Scene '{}' could not be built; it starts empty", load.name);
    // Runs after a failed build too, else components attached later would not be told they exist.
    active->EndConstruction();
    sceneLoaded.Invoke(*active);
    return built;
}

Scene& SceneManager::CreateEmptyScene(const std::string& name) {
    active->DestroyAll();
    active = std::make_unique<Scene>(name, BuildIndexOf(name));
    return *active;
}

void SceneManager::MarkPersistent(SceneObject& object) {
    Transform& root = object.transform().root();
    Scene& from = root.object().scene();
    if (&from == persistent.get()) return;
    // ExtractTree and AdoptTree move ownership only. Left in the old root list, this tree would be
    // torn down with the old scene.
    std::erase(from.roots, &root);
    persistent->AdoptTree(from.ExtractTree(root.object()));
    persistent->roots.push_back(&root);
}

bool SceneManager::IsFindable(const Component& component, bool includeInactive) const {
    const SceneObject& owner = component.object();
    if (owner.tornDown || (!includeInactive && !owner.activeInHierarchy())) return false;
    // Template stores and scenes built aside (tools, checks) are not searched.
    return owner.owningScene == active.get() || owner.owningScene == persistent.get();
}

bool SceneManager::ComesBefore(const Component& a, const Component& b) const {
    const SceneObject& first = a.object();
    const SceneObject& second = b.object();
    // sceneOrder counts per scene, so it is compared only within one: object 9 of the active scene
    // still precedes object 1 of the persistent scene.
    if (first.owningScene != second.owningScene) return first.owningScene == active.get();
    if (&first != &second) return first.sceneOrder < second.sceneOrder;
    return a.attachOrder < b.attachOrder;
}

SceneObject* SceneManager::Find(std::string_view path) const {
    if (SceneObject* found = active->Find(path)) return found;
    return persistent->Find(path);
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    if (SceneObject* found = active->FindWithTag(tag)) return found;
    return persistent->FindWithTag(tag);
}

}  // namespace engine

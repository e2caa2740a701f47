#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& created = *objects.back();
    created.sceneOrder = ++lastObjectOrder;
    roots.push_back(&created.transform());
    if (parent) created.transform().SetParent(parent, false);
    return created;
}

void Scene::EndConstruction() {
    if (templateStore) return;
    constructing = false;
    // A creation notice may move its object to the persistent scene, destroy objects or make
    // new ones, so the list shifts under us. Each object built here is told once, from a snapshot;
    // objects made on the way are told as they are made, and destroyed ones are not told at all.
    std::vector<Ref<SceneObject>> built;
    built.reserve(objects.size());
    for (const auto& object : objects) built.emplace_back(object.get());
    for (const Ref<SceneObject>& object : built)
        if (object) NotifyCreated(*object);
}

void Scene::NotifyCreated(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    // Index loop: a notice may add components to this object.
    for (size_t i = 0; i < object.components.size() && !object.IsBeingDestroyed(); ++i) {
        Component& component = *object.components[i];
        if (component.enabled()) Engine::Current().OnComponentActivated(component);
    }
}

SceneObject* FindInRoots(const std::vector<Transform*>& roots, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Transform* root : roots) {
        if (root->object().name != rootName) continue;
        if (slash == std::string_view::npos) return &root->object();
        if (Transform* found = root->Find(path.substr(slash + 1))) return &found->object();
    }
    return nullptr;
}

SceneObject* Scene::Find(std::string_view path) const { return FindInRoots(roots, path); }

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects)
        if (!object->tornDown && object->tag == tag && object->activeInHierarchy()) return object.get();
    return nullptr;
}

std::vector<std::unique_ptr<SceneObject>> Scene::ExtractTree(SceneObject& root) {
    // Objects own no children; the scene owns everything flat, so the whole subtree moves.
    std::vector<SceneObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().Children()) subtree.push_back(&child->object());

    std::vector<std::unique_ptr<SceneObject>> extracted;
    for (auto& owned : objects)
        if (std::find(subtree.begin(), subtree.end(), owned.get()) != subtree.end()) extracted.push_back(std::move(owned));
    std::erase(objects, nullptr);
    return extracted;
}

void Scene::AdoptTree(std::vector<std::unique_ptr<SceneObject>> tree) {
    for (auto& object : tree) {
        object->owningScene = this;
        object->sceneOrder = ++lastObjectOrder;
        objects.push_back(std::move(object));
    }
}

void Scene::DestroyAll() {
    // Last root first, and everything freed together at the end: unloading stays linear. Freed
    // newest first, so the allocator merges each freed block into the space freed just before it
    // instead of sorting through a heap full of small freed pieces every time.
    while (!roots.empty()) Engine::Current().TearDown(roots.back()->object());
    while (!objects.empty()) objects.pop_back();
}

}  // namespace engine

#pragma once
// What the engine knows of a component type: its name, how to add one to an object, and how to
// copy its designer fields onto a copy (filled in by reflection; types without it copy nothing).
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Object;
class SceneObject;

// Maps objects and components of a copied tree to their copies, so references inside the tree
// point into the copy and references outside stay as they are.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
    Object* Find(const Object* original) const {
        auto it = copies.find(original);
        return it == copies.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

struct ComponentType {
    std::string name;
    std::type_index id = typeid(void);
    std::function<Component&(SceneObject&)> add;
    std::function<void(const Component& from, Component& to, const CloneMap&)> copyFields;
    bool hasUpdate = false;
    bool hasFixedUpdate = false;
    // Every live component of exactly this type, in no order (the finders sort what they take):
    // "all of type T" then costs the number of such components, not a walk of every object.
    mutable std::vector<Component*> live;
    mutable bool listed = false;  // in ComponentTypes::Listed()
    // The live components of this type that were told they are enabled and not yet told
    // otherwise, in the order they were told (the order renderers draw in). One that leaves
    // becomes a hole (nullptr), closed in order when no loop reads the list, so a teardown
    // stays linear and a loop's place stays put.
    mutable std::vector<Component*> enabled;
    mutable size_t enabledHoles = 0;
    mutable int enabledReaders = 0;  // loops over `enabled` under way

    void CloseEnabledHoles() const;
};

// The per-C++-type record; reflection gives it a name and fields.
template <typename T>
ComponentType& ComponentTypeOf();

// Types by name, for scene data.
class ComponentTypes {
public:
    static void Register(ComponentType& type);
    static ComponentType* Find(const std::string& name);
    static const std::unordered_map<std::string, ComponentType*>& All();
    // Types that have had a live component, in the order they first had one.
    static const std::vector<const ComponentType*>& Listed();
    static void Enlist(const ComponentType& type);
};

}  // namespace engine

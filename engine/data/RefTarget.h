#pragma once
// What a reference field (Ref<T>) or a reference argument may point at, as data the loader can
// use without knowing T: how to pick the referenced part of a scene object (the object itself,
// its Transform, or a component of type T), or how to load it as a resource.
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

struct RefTarget {
    std::type_index type;
    // Scene objects, transforms and components: the part of `object` referred to, or nullptr.
    // Such a reference is an object path in the same file, or "@path" for a template's root.
    Object* (*fromObject)(SceneObject& object) = nullptr;
    // Data assets and file resources (sprites, audio clips): always "@path".
    Object* (*loadResource)(std::string_view path, std::string& whyNot) = nullptr;
};

template <typename T>
const RefTarget& RefTargetOf() {
    static_assert(std::is_base_of_v<Object, T>, "a reference points at a scene object, component or resource");
    static const RefTarget target = [] {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return RefTarget{typeid(T), [](SceneObject& object) -> Object* { return &object; }};
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return RefTarget{typeid(T), [](SceneObject& object) -> Object* { return object.GetComponent<T>(); }};
        } else {
            return RefTarget{typeid(T), nullptr, [](std::string_view path, std::string& whyNot) -> Object* {
                                 return Resources::Find<T>(path, whyNot);
                             }};
        }
    }();
    return target;
}

// "@path" of a reference: the template root's part, or the data asset; nullptr with `whyNot`.
Object* ResolveResourceReference(std::string_view path, const RefTarget& target, std::string& whyNot);

}  // namespace engine

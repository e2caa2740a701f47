#pragma once
// The active and enabled components of one final type, in the order they were enabled (the order
// renderers draw in), read from the type's own list: no search of the scenes and no allocation, so
// an every-frame caller just iterates it afresh. Components of every scene are in it, as they are
// enabled; check the scene where that matters.
//
//   for (Camera* camera : EnabledComponents<Camera>()) ...
//
// One enabled or disabled while the loop runs is safe: a newcomer is visited, a leaver skipped.
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <typename T>
class EnabledComponents {
    static_assert(std::is_final_v<T>, "the enabled list is kept per exact type");

public:
    EnabledComponents() : type(ComponentTypeOf<T>()) {
        if (type.enabledReaders++ == 0) type.CloseEnabledHoles();
    }
    ~EnabledComponents() { --type.enabledReaders; }
    EnabledComponents(const EnabledComponents&) = delete;
    EnabledComponents& operator=(const EnabledComponents&) = delete;

    struct End {};
    class Iterator {
    public:
        Iterator(const ComponentType& listed, size_t from) : type(&listed), at(from) { SkipHoles(); }
        T* operator*() const { return static_cast<T*>(type->enabled[at]); }
        Iterator& operator++() {
            ++at;
            SkipHoles();
            return *this;
        }
        // Against the list as it is now, which may have grown since the loop began.
        bool operator==(End) const { return at >= type->enabled.size(); }

    private:
        void SkipHoles() {
            while (at < type->enabled.size() && type->enabled[at] == nullptr) ++at;
        }
        const ComponentType* type;
        size_t at;
    };

    Iterator begin() const { return Iterator(type, 0); }
    End end() const { return {}; }
    bool empty() const { return begin() == End{}; }
    // The first enabled, or nullptr.
    T* front() const {
        const Iterator first = begin();
        return first == End{} ? nullptr : *first;
    }

private:
    const ComponentType& type;
};

}  // namespace engine

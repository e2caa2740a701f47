#pragma once
// A weak reference that reads as empty once its target is destroyed. Every reference to
// something another part may destroy is a Ref; nothing keeps a raw pointer to it.
#include "engine/core/Object.h"

#include <type_traits>

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target), life(target ? static_cast<const Object*>(target)->Life() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when the Ref was never set (as opposed to set and since destroyed).
    bool IsUnset() const { return life == nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr = nullptr;
    std::shared_ptr<ObjectLife> life;
};

}  // namespace engine

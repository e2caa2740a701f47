#pragma once
// A replaceable process service (a service locator) with a clear owner. Whoever owns an instance
// installs it with a Scope for as long as it should serve; the scope's end puts back what was
// installed before it. A service type takes the mechanism as a base class:
//
//   class PrefStore : public Service<PrefStore> { ... };
//   auto store = PrefStore::InMemory();
//   PrefStore::Scope installed(*store);   // PrefStore::Current() is *store until the scope ends
//
// With nothing installed, Current() hands out the type's fallback when it has one
// (`static std::unique_ptr<T> MakeFallback()`, made on first use and dropped when a scope is
// installed, so a later uninstalled stretch starts from a fresh one); a type without a fallback
// must be installed before Current() is called. Installed() never falls back.
#include <cassert>
#include <memory>

namespace engine {

template <typename T>
class Service {
public:
    class Scope {
    public:
        explicit Scope(T& instance) : served(&instance), below(serviceTop) {
            serviceTop = this;
            if constexpr (HasFallback()) serviceFallback.reset();
        }
        ~Scope() {
            // Scopes nearly always end in reverse order; one that ends early is unlinked where it
            // sits, so the scopes above it keep restoring the right instance.
            for (Scope** link = &serviceTop; *link != nullptr; link = &(*link)->below) {
                if (*link == this) {
                    *link = below;
                    break;
                }
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend Service;
        T* served;
        Scope* below;
    };

    // The installed instance, or nullptr.
    static T* Installed() { return serviceTop != nullptr ? serviceTop->served : nullptr; }
    static bool HasCurrent() { return serviceTop != nullptr; }

    // The installed instance, else the fallback.
    static T& Current() {
        if constexpr (HasFallback()) {
            if (serviceTop == nullptr) {
                if (!serviceFallback) serviceFallback = T::MakeFallback();
                return *serviceFallback;
            }
        }
        assert(serviceTop != nullptr && "service used before one was installed");
        return *serviceTop->served;
    }

protected:
    Service() = default;
    ~Service() = default;

private:
    // A function, not a constant: T is still incomplete where this base is instantiated.
    static constexpr bool HasFallback() { return requires { T::MakeFallback(); }; }
    static inline Scope* serviceTop = nullptr;
    static inline std::unique_ptr<T> serviceFallback;
};

}  // namespace engine

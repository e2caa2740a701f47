#pragma once
// A component with one current instance (the service-locator pattern's locator). The instance a
// scene constructs replaces the previous one at construction; a lookup with none alive adds one
// to the SingletonManager host, so it survives scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"

#include <functional>

namespace game {

template <typename T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) SingletonManager::gameobject().AddComponent<T>();  // its constructor registers it
        return *static_cast<T*>(_instance.get());
    }
    static void Instantiate() { Instance(); }
    // True when an instance is alive; does not create one.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // Runs the routine to its end on this component, then the action once.
    void ExcecuteAfterCoroutine(engine::Routine routine, std::function<void()> action) {
        StartRoutine(RunThenAct(std::move(routine), std::move(action)));
    }

protected:
    // Held as the base: the T around it is still being constructed here.
    Singleton() { _instance = static_cast<engine::Component*>(this); }

private:
    static engine::Routine RunThenAct(engine::Routine routine, std::function<void()> action) {
        co_await std::move(routine);
        if (action) action();
    }

    static inline engine::Ref<engine::Component> _instance;
};

}  // namespace game

#pragma once
// One mechanism for the managers that live for the whole process (the wallet, the sound manager,
// the remote switches, the ad façade and the ad policy):
// - the first instance created survives scene loads: it moves to the persistent scene;
// - a later duplicate (a reloaded scene brings its own copy) destroys its scene object at the end
//   of the frame and never starts;
// - every registry (`Game_Controller`) constructed from then on, by a newly loaded scene or lazily
//   on the host, points at the survivor from its construction on, so a scene without a copy of
//   the manager still reaches it, and so does a manager that looks it up on its own creation.
//
// Adopting it takes a base class and one call on creation:
//   class AdManager final : public ProcessWide<AdManager, &Game_Controller::adManager> { ... };
//   void AdManager::OnCreate() {
//       if (!ClaimProcessWide()) return;  // a duplicate, on its way out
//       ...
//   }
// `AdManager::instance()` is the survivor, or null before the first one is created. A manager
// that has no registry field leaves the second argument out and is reached through instance().
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/core/Game_Controller.h"

#include <vector>

namespace game {

// What every new registry is told about the survivors.
class ProcessWideManagers final {
public:
    using Fill = void (*)(Game_Controller& registry);

    // The registry calls this as it is constructed.
    static void FillRegistry(Game_Controller& registry);
    // Once per manager type, when its first survivor claims its place.
    static void Add(Fill fill);

private:
    static std::vector<Fill>& fills();
};

template <typename T, engine::Ref<T> Game_Controller::*RegistryField = nullptr>
class ProcessWide : public engine::Component {
public:
    // The survivor; null before the first instance is created (or after it was destroyed).
    static T* instance() { return survivor.get(); }

protected:
    // First thing on creation. True: this instance is the survivor, now in the persistent scene,
    // and the registry points at it. False: another one survives and the registry points at
    // that one; this instance's scene object is destroyed at the end of the frame.
    bool ClaimProcessWide() {
        T& self = static_cast<T&>(*this);
        if (survivor && survivor.get() != &self) {
            FillOne(Game_Controller::Instance());
            engine::Destroy(object());
            return false;
        }
        survivor = &self;
        FillOne(Game_Controller::Instance());
        if constexpr (RegistryField != nullptr) ProcessWideManagers::Add(&FillOne);
        engine::Engine::Current().scenes().MarkPersistent(object());
        return true;
    }

private:
    static void FillOne(Game_Controller& registry) {
        if constexpr (RegistryField != nullptr)
            if (survivor) registry.*RegistryField = survivor;
    }

    static inline engine::Ref<T> survivor;
};

}  // namespace game

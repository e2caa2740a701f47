#pragma once
// Relays: fires onEnable and onDisable as its object is enabled and disabled.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"

namespace game {

class EventsHandler : public engine::Component {
public:
    // Set in the scene.
    engine::EventSlot<> onEnable;
    engine::EventSlot<> onDisable;

    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }

    static void Reflect();
};

// The same relays, plus an on-demand disable notice and a way to destroy its own object.
class EnableDisableDestroy final : public EventsHandler {
public:
    void MyDisable() { onDisable.Invoke(); }
    void DestroyObject();

    static void Reflect();
};

}  // namespace game

#pragma once
// A chain of event slots fired one after another; each waits its own delay after the one before.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"

#include <vector>

namespace game {

class DelayEventSystem final : public engine::Component {
public:
    struct DelayedEvent {
        float delay = 0;
        engine::EventSlot<> unityEvent;
    };

    // Set in the scene.
    std::vector<DelayedEvent> delayedEvents;

    void StartDelayEvent();

private:
    engine::Routine RunChain();
};

}  // namespace game

#pragma once
// A chain of event slots fired one after another; each waits its own delay after the one before.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/data/JsonRecord.h"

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

    static void Reflect();

private:
    engine::Routine RunChain();
};
CURBSIDE_RECORD(DelayEventSystem::DelayedEvent, delay, unityEvent);

}  // namespace game

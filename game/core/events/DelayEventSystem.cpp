/*
 * Runs the list of delayed events as a coroutine, so the caller of StartDelayEvent does not wait
 * for it.
 */
#include "game/core/events/DelayEventSystem.h"

#include "engine/data/Reflection.h"

namespace game {

// Each call starts its own run; calling again midway makes two chains overlap.
void DelayEventSystem::StartDelayEvent() { StartRoutine(RunChain()); }

engine::Routine DelayEventSystem::RunChain() {
    // By index: a fired slot may change the list.
    for (size_t i = 0; i < delayedEvents.size(); ++i) {
        // Delays add up, and zero skips the wait: 1, 0, 2 fire at 1, 1 and 3.
        if (delayedEvents[i].delay > 0) co_await engine::Wait(delayedEvents[i].delay);
        if (i < delayedEvents.size()) delayedEvents[i].unityEvent.Invoke();
    }
}

void DelayEventSystem::Reflect() {
    engine::Reflect<DelayEventSystem>("DelayEventSystem")
        .Field("delayedEvents", &DelayEventSystem::delayedEvents)
        .Method("StartDelayEvent", &DelayEventSystem::StartDelayEvent);
}

}  // namespace game

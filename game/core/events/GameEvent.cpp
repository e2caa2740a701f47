/*
 * Holds unowned pointers to its listeners, without duplicates, and calls them in order of
 * registration on each Raise.
 */
#include "game/core/events/GameEvent.h"

#include "engine/data/Reflection.h"
#include "game/core/events/GameEventListener.h"

#include <algorithm>

namespace game {

void GameEvent::Raise() {
    // A response may register or unregister listeners; tell the ones registered now.
    const std::vector<GameEventListener*> listeners = eventListeners;
    // Each copied pointer is looked up in the live list before use: if A's response unregisters B,
    // B is skipped and its pointer is not followed. A listener added during a raise first hears
    // the next one.
    for (GameEventListener* listener : listeners)
        if (std::find(eventListeners.begin(), eventListeners.end(), listener) != eventListeners.end())
            listener->OnEventRaised();
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    if (std::find(eventListeners.begin(), eventListeners.end(), &listener) == eventListeners.end())
        eventListeners.push_back(&listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) { std::erase(eventListeners, &listener); }

void GameEvent::Reflect() { engine::Reflect<GameEvent>("GameEvent").Method("Raise", &GameEvent::Raise); }

}  // namespace game

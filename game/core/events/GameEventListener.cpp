/*
 * Ties registration with Event to the component's enabled time and passes each raise on to
 * Response. Event must not change while enabled, or OnDisable unregisters from the wrong one.
 */
#include "game/core/events/GameEventListener.h"

#include "engine/data/Reflection.h"

namespace game {

void GameEventListener::OnEnable() {
    if (Event) Event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    if (Event) Event->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() { Response.Invoke(); }

void GameEventListener::Reflect() {
    engine::Reflect<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
}

}  // namespace game

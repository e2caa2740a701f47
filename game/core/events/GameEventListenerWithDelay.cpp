/*
 * Answers each raise twice: Response at once, delayResponse once the delay has passed.
 */
#include "game/core/events/GameEventListenerWithDelay.h"

#include "engine/data/Reflection.h"

namespace game {

// Overrides the base handler without calling it, so it must invoke Response itself.
void GameEventListenerWithDelay::OnEventRaised() {
    Response.Invoke();
    // With a delay of 1, raises at 0 and 0.5 fire delayResponse at 1 and 1.5.
    StartRoutine(RespondAfterDelay());
}

engine::Routine GameEventListenerWithDelay::RespondAfterDelay() {
    co_await engine::Wait(delay);
    delayResponse.Invoke();
}

void GameEventListenerWithDelay::Reflect() {
    engine::Reflect<GameEventListenerWithDelay>("GameEventListenerWithDelay")
        .Base<GameEventListener>()
        .Field("delay", &GameEventListenerWithDelay::delay)
        .Field("delayResponse", &GameEventListenerWithDelay::delayResponse);
}

}  // namespace game

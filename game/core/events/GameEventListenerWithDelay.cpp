#include "game/core/events/GameEventListenerWithDelay.h"

namespace game {

void GameEventListenerWithDelay::OnEventRaised() {
    Response.Invoke();
    StartRoutine(RespondAfterDelay());
}

engine::Routine GameEventListenerWithDelay::RespondAfterDelay() {
    co_await engine::Wait(delay);
    delayResponse.Invoke();
}

}  // namespace game

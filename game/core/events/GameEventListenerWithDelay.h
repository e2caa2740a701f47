#pragma once
// A listener with a second response after a delay; each raise starts its own wait.
#include "game/core/events/GameEventListener.h"

namespace game {

class GameEventListenerWithDelay final : public GameEventListener {
public:
    // Set in the scene.
    float delay = 1;
    engine::EventSlot<> delayResponse;

    void OnEventRaised() override;

    static void Reflect();

private:
    engine::Routine RespondAfterDelay();
};

}  // namespace game

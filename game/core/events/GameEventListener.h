#pragma once
// Fires its Response when its GameEvent is raised, while enabled.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "game/core/events/GameEvent.h"

namespace game {

class GameEventListener : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<GameEvent> Event;
    engine::EventSlot<> Response;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnEventRaised();

    static void Reflect();
};

}  // namespace game

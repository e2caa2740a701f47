/*
 * Registers the relays' slots and methods with the engine's reflection and implements the
 * on-demand destruction.
 */
#include "game/core/events/EventsHandler.h"

#include "engine/core/Engine.h"
#include "engine/data/Reflection.h"

namespace game {

// Destroys the whole scene object, not just this component.
void EnableDisableDestroy::DestroyObject() { engine::Destroy(object()); }

void EventsHandler::Reflect() {
    engine::Reflect<EventsHandler>("EventsHandler")
        .Field("onEnable", &EventsHandler::onEnable)
        .Field("onDisable", &EventsHandler::onDisable);
}

// The base's own Reflect lists onEnable and onDisable, so they are not repeated here.
void EnableDisableDestroy::Reflect() {
    engine::Reflect<EnableDisableDestroy>("EnableDisableDestroy")
        .Base<EventsHandler>()
        .Method("MyDisable", &EnableDisableDestroy::MyDisable)
        .Method("DestroyObject", &EnableDisableDestroy::DestroyObject);
}

}  // namespace game

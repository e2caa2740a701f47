/*
 * Registers the reflection data of the core components and event types in one place, so start-up
 * code needs a single call. A new core type with a Reflect method has to be added to this list.
 */
#include "game/core/CoreTypes.h"

#include "game/core/Game_Controller.h"
#include "game/core/events/AssignModifyTransform.h"
#include "game/core/events/ButtonController.h"
#include "game/core/events/DelayEventSystem.h"
#include "game/core/events/EventsHandler.h"
#include "game/core/events/GameEvent.h"
#include "game/core/events/GameEventListener.h"
#include "game/core/events/GameEventListenerWithDelay.h"
#include "game/core/events/TriggerHandler.h"

namespace game {

void RegisterCoreTypes() {
    Game_Controller::Reflect();
    GameEvent::Reflect();
    GameEventListener::Reflect();
    GameEventListenerWithDelay::Reflect();
    DelayEventSystem::Reflect();
    EventsHandler::Reflect();
    // Has no header of its own name above; its declaration arrives through one of the others.
    EnableDisableDestroy::Reflect();
    TriggerHandler::Reflect();
    AssignModifyTransform::Reflect();
    ButtonController::Reflect();
}

}  // namespace game

#include "game/core/CoreTypes.h"

#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/physics/LayerMaskField.h"
#include "game/core/Game_Controller.h"
#include "game/core/events/AssignModifyTransform.h"
#include "game/core/events/ButtonController.h"
#include "game/core/events/DelayEventSystem.h"
#include "game/core/events/EventsHandler.h"
#include "game/core/events/GameEventListenerWithDelay.h"
#include "game/core/events/TriggerHandler.h"
#include "sdk/fpc/FirstPersonController.h"

namespace game {

CURBSIDE_RECORD(DelayEventSystem::DelayedEvent, delay, unityEvent);

void RegisterCoreTypes() {
    using engine::Reflect;

    Reflect<Game_Controller>("Game_Controller")
        .Field("firstPersonController", &Game_Controller::firstPersonController)
        .Field("ref_Time", &Game_Controller::ref_Time)
        .Field("ref_Coins", &Game_Controller::ref_Coins);

    Reflect<GameEvent>("GameEvent").Method("Raise", &GameEvent::Raise);
    Reflect<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
    Reflect<GameEventListenerWithDelay>("GameEventListenerWithDelay")
        .Base<GameEventListener>()
        .Field("delay", &GameEventListenerWithDelay::delay)
        .Field("delayResponse", &GameEventListenerWithDelay::delayResponse);
    Reflect<DelayEventSystem>("DelayEventSystem")
        .Field("delayedEvents", &DelayEventSystem::delayedEvents)
        .Method("StartDelayEvent", &DelayEventSystem::StartDelayEvent);
    Reflect<EventsHandler>("EventsHandler")
        .Field("onEnable", &EventsHandler::onEnable)
        .Field("onDisable", &EventsHandler::onDisable);
    Reflect<EnableDisableDestroy>("EnableDisableDestroy")
        .Base<EventsHandler>()
        .Method("MyDisable", &EnableDisableDestroy::MyDisable)
        .Method("DestroyObject", &EnableDisableDestroy::DestroyObject);
    Reflect<TriggerHandler>("TriggerHandler")
        .Field("Tag", &TriggerHandler::Tag)
        .Field("LayerMask", &TriggerHandler::LayerMask)
        .Field("OntriggerEnter", &TriggerHandler::OntriggerEnter)
        .Field("OntriggerStay", &TriggerHandler::OntriggerStay)
        .Field("OntriggerExit", &TriggerHandler::OntriggerExit);
    Reflect<AssignModifyTransform>("AssignModifyTransform")
        .Field("sourceObject", &AssignModifyTransform::sourceObject)
        .Field("targetObject", &AssignModifyTransform::targetObject)
        .Field("yOffset", &AssignModifyTransform::yOffset)
        .Method("AssignTransform", &AssignModifyTransform::AssignTransform);
    Reflect<ButtonController>("ButtonController")
        .Field("button", &ButtonController::button)
        .Field("onClickActions", &ButtonController::onClickActions)
        .Method("OnButtonClick", &ButtonController::OnButtonClick)
        .Method("SetActionIndex", &ButtonController::SetActionIndex);
}

}  // namespace game

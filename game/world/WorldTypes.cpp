#include "game/world/WorldTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/LayerMaskField.h"
#include "game/world/HoverPanel.h"
#include "game/world/InteractionSystem.h"

namespace game {

void RegisterWorldTypes() {
    using engine::Reflect;
    using engine::ReflectEnum;
    using HoverState = InteractionSystem::HoverState;

    ReflectEnum<HoverState>("InteractionSystem.HoverState", {{"None", HoverState::None},
                                                             {"NPC", HoverState::NPC},
                                                             {"Item", HoverState::Item},
                                                             {"Door", HoverState::Door},
                                                             {"MachineCash", HoverState::MachineCash},
                                                             {"MoneyBag", HoverState::MoneyBag}});
    Reflect<HoverPanel>("HoverPanel")
        .Field("panel", &HoverPanel::panel)
        .Field("text", &HoverPanel::text)
        .Field("animationDuration", &HoverPanel::animationDuration)
        .Field("animationEase", &HoverPanel::animationEase);
    Reflect<InteractionSystem>("InteractionSystem")
        .Field("cameraTransform", &InteractionSystem::cameraTransform)
        .Field("holdParent", &InteractionSystem::holdParent)
        .Field("hoverPanel", &InteractionSystem::hoverPanel)
        .Field("interactionRange", &InteractionSystem::interactionRange)
        .Field("pickupLayer", &InteractionSystem::pickupLayer)
        .Field("npcLayer", &InteractionSystem::npcLayer)
        .Field("doorLayer", &InteractionSystem::doorLayer)
        .Field("machineCashLayer", &InteractionSystem::machineCashLayer)
        .Field("moneyBagLayer", &InteractionSystem::moneyBagLayer)
        .Field("moveDuration", &InteractionSystem::moveDuration)
        .Field("throwForce", &InteractionSystem::throwForce)
        .Field("pickButton", &InteractionSystem::pickButton)
        .Field("dropButton", &InteractionSystem::dropButton)
        .Field("throwButton", &InteractionSystem::throwButton)
        .Field("drawRaycast", &InteractionSystem::drawRaycast)
        .Method("PickupItem", &InteractionSystem::PickupItem);
}

}  // namespace game

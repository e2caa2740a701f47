/*
 * Turns trigger callbacks into slot calls for objects that pass the tag and layer test.
 * enteredObjects remembers who is inside: enter fires only for an object not yet listed, and exit
 * only for one that is. Stay does not consult the list.
 */
#include "game/core/events/TriggerHandler.h"

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMaskField.h"

#include <algorithm>

namespace game {

bool TriggerHandler::Accepts(const engine::Collider& other) const {
    const engine::SceneObject& object = other.object();
    return object.tag == Tag && LayerMask.Contains(object.layer);
}

void TriggerHandler::OnTriggerEnter(engine::Collider& other) {
    if (!Accepts(other)) return;
    // Drops references to objects that no longer exist, which would otherwise stay listed and be
    // counted by EnteredCount.
    std::erase_if(enteredObjects, [](const auto& entered) { return !entered; });
    // An object with several colliders can enter once for each; only the first fires the slot.
    if (std::find(enteredObjects.begin(), enteredObjects.end(), &other.object()) != enteredObjects.end()) return;
    enteredObjects.emplace_back(other.object());
    OntriggerEnter.Invoke();
}

void TriggerHandler::OnTriggerStay(engine::Collider& other) {
    if (Accepts(other)) OntriggerStay.Invoke();
}

void TriggerHandler::OnTriggerExit(engine::Collider& other) {
    if (!Accepts(other)) return;
    auto it = std::find(enteredObjects.begin(), enteredObjects.end(), &other.object());
    if (it == enteredObjects.end()) return;
    // Removed before the slot fires, so a response already sees the lower EnteredCount.
    enteredObjects.erase(it);
    OntriggerExit.Invoke();
}

void TriggerHandler::Reflect() {
    engine::Reflect<TriggerHandler>("TriggerHandler")
        .Field("Tag", &TriggerHandler::Tag)
        .Field("LayerMask", &TriggerHandler::LayerMask)
        .Field("OntriggerEnter", &TriggerHandler::OntriggerEnter)
        .Field("OntriggerStay", &TriggerHandler::OntriggerStay)
        .Field("OntriggerExit", &TriggerHandler::OntriggerExit);
}

}  // namespace game

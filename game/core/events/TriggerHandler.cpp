#include "game/core/events/TriggerHandler.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace game {

bool TriggerHandler::Accepts(const engine::Collider& other) const {
    const engine::SceneObject& object = other.object();
    return object.tag == Tag && LayerMask.Contains(object.layer);
}

void TriggerHandler::OnTriggerEnter(engine::Collider& other) {
    if (!Accepts(other)) return;
    std::erase_if(enteredObjects, [](const auto& entered) { return !entered; });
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
    enteredObjects.erase(it);
    OntriggerExit.Invoke();
}

}  // namespace game

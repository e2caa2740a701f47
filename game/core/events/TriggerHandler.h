#pragma once
// A trigger volume that fires event slots for colliders with the right tag on the right layers.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TriggerListener.h"

#include <string>
#include <vector>

namespace game {

class TriggerHandler final : public engine::Component, public engine::TriggerListener {
public:
    // Set in the scene.
    std::string Tag;
    engine::LayerMask LayerMask;
    engine::EventSlot<> OntriggerEnter;
    engine::EventSlot<> OntriggerStay;
    engine::EventSlot<> OntriggerExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int EnteredCount() const { return static_cast<int>(enteredObjects.size()); }

    static void Reflect();

private:
    bool Accepts(const engine::Collider& other) const;
    std::vector<engine::Ref<engine::SceneObject>> enteredObjects;
};

}  // namespace game

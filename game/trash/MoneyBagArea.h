#pragma once
// The trigger volume around the money bag's bin: the player walking up opens the lid and raises
// the bag; walking away closes it and lowers the bag.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class MoneyBagArea final : public engine::Component, public engine::TriggerListener {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> binCap;  // the lid
    float openAngle = 45;                   // degrees about the lid's local x axis
    float animationDuration = 0.5f;         // seconds to open or close the lid

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect();
};

}  // namespace game

#pragma once
// A walk-in volume at the counter: standing in it shows a prompt, and the E key opens the shop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class ShopTrigger final : public engine::Component, public engine::TriggerListener {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> interactionPrompt;

    bool inRange = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

    static void Reflect();

private:
    void SetInRange(bool state);
};

}  // namespace game

#pragma once
// Hurts an enemy when something thrown or dropped hits its trigger: a body moving at least
// minSpeed. Walking into it (the player has no rigid body) does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class EnemyHealthManager;

class ImpactDamage final : public engine::Component, public engine::TriggerListener {
public:
    // Set in the scene.
    engine::Ref<EnemyHealthManager> health;
    float damage = 50;
    float minSpeed = 3;  // metres per second

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect();
};

}  // namespace game

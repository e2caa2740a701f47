#pragma once
// Hit points of an enemy with an optional health bar and death effect. At 0 or less it dies:
// the effect is left where it stood, onDied tells the scene, and the enemy is hidden.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class EnemyHealthManager final : public engine::Component {
public:
    // Set in the scene.
    float maxHealth = 100;
    engine::Ref<engine::Slider> healthSlider;     // optional
    engine::Ref<engine::SceneObject> deathEffect;  // template, optional
    engine::EventSlot<> onDied;

    // Ignored once dead; negative damage heals past maxHealth (the bar stays in its range).
    void TakeDamage(float damage);

    void Start() override;

    bool IsDead() const { return isDead; }
    float CurrentHealth() const { return currentHealth; }

    static void Reflect();

private:
    void Die();

    // Runtime.
    float currentHealth = 0;
    bool isDead = false;
};

}  // namespace game

/*
 * Keeps a hit-point total that starts at maxHealth, falls with TakeDamage and is mirrored on the
 * slider when one is set. The hit that brings it to zero or below runs Die, which ends with the
 * object inactive.
 */
#include "game/progression/EnemyHealthManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Slider.h"

namespace game {

void EnemyHealthManager::Start() {
    currentHealth = maxHealth;
    if (healthSlider) {
        // The range goes first, because the bar keeps its value within it.
        healthSlider->maxValue = maxHealth;
        healthSlider->SetValue(maxHealth);
    }
}

void EnemyHealthManager::TakeDamage(float damage) {
    if (isDead) return;
    currentHealth -= damage;
    if (healthSlider) healthSlider->SetValue(currentHealth);
    if (currentHealth <= 0) Die();
}

void EnemyHealthManager::Die() {
    // Set before onDied, so a listener that deals damage again returns early in TakeDamage instead
    // of entering Die twice.
    isDead = true;
    if (deathEffect) engine::Engine::Current().Instantiate(*deathEffect, transform().position(), engine::IdentityRotation());
    onDied.Invoke();
    object().SetActive(false);
}

void EnemyHealthManager::Reflect() {
    engine::Reflect<EnemyHealthManager>("EnemyHealthManager")
        .Field("maxHealth", &EnemyHealthManager::maxHealth)
        .Field("healthSlider", &EnemyHealthManager::healthSlider)
        .Field("deathEffect", &EnemyHealthManager::deathEffect)
        .Field("onDied", &EnemyHealthManager::onDied)
        .Method("TakeDamage", &EnemyHealthManager::TakeDamage);
}

}  // namespace game

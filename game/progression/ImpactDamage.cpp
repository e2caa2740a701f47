/*
 * Tests a collider as it enters the trigger and, if its rigid body is fast enough, takes a fixed
 * amount of health, however fast the hit.
 */
#include "game/progression/ImpactDamage.h"

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/progression/EnemyHealthManager.h"

#include <glm/geometric.hpp>

namespace game {

void ImpactDamage::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    // Body is tested first because a collider may have none. Direction does not count: a velocity
    // of (0, -3, 0) has length 3 and meets the default minimum.
    if (health && body && glm::length(body->velocity()) >= minSpeed) health->TakeDamage(damage);
}

void ImpactDamage::Reflect() {
    engine::Reflect<ImpactDamage>("ImpactDamage")
        .Field("health", &ImpactDamage::health)
        .Field("damage", &ImpactDamage::damage)
        .Field("minSpeed", &ImpactDamage::minSpeed);
}

}  // namespace game

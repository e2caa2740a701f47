/*
 * Reports this enemy's kind and kill target to the scene's counter, and separately hides its
 * object after a wait; neither public method calls the other, so each has to be triggered on its
 * own.
 */
#include "game/progression/Enemy.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/EnemyKillCounter.h"

namespace game {

void Enemy::Die() {
    if (auto* counter = engine::Engine::Current().scenes().FindObjectOfType<EnemyKillCounter>())
        counter->EnemyKilled(enemyType, killsRequired);
}

void Enemy::EnemyKilled() { StartRoutine(HideAfterDelay()); }

engine::Routine Enemy::HideAfterDelay() {
    // EnemyKilled does not block on this wait; the object stays active until it ends.
    co_await engine::Wait(1.0f);
    object().SetActive(false);
}

void Enemy::Reflect() {
    engine::Reflect<Enemy>("Enemy")
        .Field("enemyType", &Enemy::enemyType)
        .Field("killsRequired", &Enemy::killsRequired)
        .Method("Die", &Enemy::Die)
        .Method("EnemyKilled", &Enemy::EnemyKilled);
}

}  // namespace game

/*
 * Start gives each listed kind a zero count; EnemyKilled raises it and fires the event when it
 * meets the caller's target.
 */
#include "game/progression/EnemyKillCounter.h"

#include "engine/data/Reflection.h"

namespace game {

void EnemyKillCounter::Start() {
    for (const EnemyTypeData& type : enemyTypes) killCounts[type.enemyType] = 0;
}

void EnemyKillCounter::EnemyKilled(const std::string& enemyType, int killsRequired) {
    // A lookup with find adds no entry for an unlisted kind.
    auto count = killCounts.find(enemyType);
    if (count == killCounts.end()) return;
    // With a target of 3 the third kill fires and the fourth does not.
    if (++count->second == killsRequired) onAllEnemyKilled.Invoke(enemyType);
}

void EnemyKillCounter::Reflect() {
    engine::Reflect<EnemyKillCounter>("EnemyKillCounter")
        .Field("enemyTypes", &EnemyKillCounter::enemyTypes)
        .Field("onAllEnemyKilled", &EnemyKillCounter::onAllEnemyKilled);
}

}  // namespace game

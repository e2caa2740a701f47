#include "game/progression/EnemyKillCounter.h"

namespace game {

void EnemyKillCounter::Start() {
    for (const EnemyTypeData& type : enemyTypes) killCounts[type.enemyType] = 0;
}

void EnemyKillCounter::EnemyKilled(const std::string& enemyType, int killsRequired) {
    auto count = killCounts.find(enemyType);
    if (count == killCounts.end()) return;
    if (++count->second == killsRequired) onAllEnemyKilled.Invoke(enemyType);
}

}  // namespace game

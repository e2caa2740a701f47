#pragma once
// Counts kills per enemy kind and raises onAllEnemyKilled once, on the kill that makes a kind's
// count equal the number the dying enemy asks for. Kinds it does not list are not counted.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "game/progression/EnemyTypeData.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class EnemyKillCounter final : public engine::Component {
public:
    using EnemyKilledEvent = engine::EventSlot<std::string>;

    // Set in the scene.
    std::vector<EnemyTypeData> enemyTypes;
    EnemyKilledEvent onAllEnemyKilled;

    void EnemyKilled(const std::string& enemyType, int killsRequired);

    void Start() override;

    const std::map<std::string, int>& KillCounts() const { return killCounts; }

    static void Reflect();

private:
    // Runtime: kills per listed kind, from the first frame.
    std::map<std::string, int> killCounts;
};

}  // namespace game

#pragma once
// One kind of enemy a kill counter counts.
#include <string>

namespace game {

struct EnemyTypeData {
    std::string enemyType;
    int killsRequired = 0;  // describes the kind only; each enemy reports its own
};

}  // namespace game

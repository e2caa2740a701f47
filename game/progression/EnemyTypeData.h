#pragma once
// One kind of enemy a kill counter counts.
#include "engine/data/JsonRecord.h"

#include <string>

namespace game {

struct EnemyTypeData {
    std::string enemyType;
    int killsRequired = 0;  // describes the kind only; each enemy reports its own
};
CURBSIDE_RECORD(EnemyTypeData, enemyType, killsRequired);

}  // namespace game

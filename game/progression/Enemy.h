#pragma once
// An enemy's report of its own death to the scene's kill counter, and its removal a second later.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace game {

class Enemy final : public engine::Component {
public:
    // Set in the scene.
    std::string enemyType;
    int killsRequired = 0;

    // Tells the scene's first kill counter, if there is one.
    void Die();
    // Hides the enemy one second of game time from now.
    void EnemyKilled();

    static void Reflect();

private:
    engine::Routine HideAfterDelay();
};

}  // namespace game

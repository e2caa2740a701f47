// Enemies: the kill counter's one event on the exact count, kinds it does not count, health down
// to exactly zero and past it, healing past the maximum, and an enemy's report and removal.
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/progression/Enemy.h"
#include "game/progression/EnemyHealthManager.h"
#include "game/progression/EnemyKillCounter.h"
#include "tests/game/ui/effects/EffectsFixture.h"

#include <string>
#include <vector>

namespace game {
namespace {

class EnemyTest : public testing::EffectsFixture {
protected:
    EnemyKillCounter* counter = nullptr;
    std::vector<std::string> raised;

    void BuildCounter() {
        Build([&](engine::Scene& scene) {
            counter = &scene.CreateObject("Counter").AddComponent<EnemyKillCounter>();
            counter->enemyTypes = {{"Rat", 3}, {"Crow", 1}, {"Rat", 5}};  // Rat twice: still one count
        });
        counter->onAllEnemyKilled.AddListener([this](const std::string& type) { raised.push_back(type); });
        engine.RunFrames(1);
    }
};

TEST_F(EnemyTest, TheCounterRaisesItsEventOnTheExactKillOnly) {
    BuildCounter();
    EXPECT_EQ(counter->KillCounts().size(), 2u);
    for (int kill = 1; kill <= 4; ++kill) counter->EnemyKilled("Rat", 3);
    EXPECT_EQ(raised, std::vector<std::string>{"Rat"});  // on the third, not the fourth
    EXPECT_EQ(counter->KillCounts().at("Rat"), 4);
    counter->EnemyKilled("Dog", 1);
    EXPECT_FALSE(counter->KillCounts().contains("Dog"));
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(EnemyTest, HealthDiesAtZeroIgnoresLaterHitsAndHealsPastTheMaximum) {
    EnemyHealthManager* health = nullptr;
    engine::Slider* bar = nullptr;
    Enemy* enemy = nullptr;
    BuildCounter();
    Build([&](engine::Scene& scene) {
        engine::SceneObject& rat = scene.CreateObject("Rat");
        health = &rat.AddComponent<EnemyHealthManager>();
        enemy = &rat.AddComponent<Enemy>();
        enemy->enemyType = "Crow";
        enemy->killsRequired = 1;
        bar = &scene.CreateObject("Bar").AddComponent<engine::Slider>();
        health->maxHealth = 10;
        health->healthSlider = bar;
    });
    int died = 0;
    health->onDied.AddListener([&] { ++died, enemy->Die(); });
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(bar->maxValue, 10);

    health->TakeDamage(-5);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 15);
    EXPECT_FLOAT_EQ(bar->value(), 10);  // the bar stays in its range
    health->TakeDamage(15);
    EXPECT_TRUE(health->IsDead());
    EXPECT_FALSE(health->object().activeSelf());
    EXPECT_EQ(raised, std::vector<std::string>{"Crow"});
    health->TakeDamage(1);
    health->TakeDamage(-50);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    EXPECT_EQ(died, 1);
}

TEST_F(EnemyTest, AKilledEnemyIsHiddenASecondLater) {
    Enemy* enemy = nullptr;
    Build([&](engine::Scene& scene) { enemy = &scene.CreateObject("Rat").AddComponent<Enemy>(); });
    enemy->Die();  // no counter in the scene: nothing to tell
    enemy->EnemyKilled();
    RunSeconds(0.9f);
    EXPECT_TRUE(enemy->object().activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(enemy->object().activeSelf());
}

}  // namespace
}  // namespace game

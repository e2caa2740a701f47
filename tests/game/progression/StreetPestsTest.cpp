// The rats at the dump site: a ball thrown at one kills it, a slow one does not, and the third
// kill brings up the popup.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/EnemyHealthManager.h"
#include "tests/game/StreetFixture.h"

#include <string>

namespace game {
namespace {

class StreetPestsTest : public test::StreetFixture {
protected:
    // A copy of the street's ball, flying at the rat from half a metre above and behind it.
    void Throw(const std::string& rat, float speed) {
        const engine::Vector3 target = Find(rat)->transform().position() + engine::Vector3(0, 0.12f, 0);
        const engine::Vector3 from = target + engine::Vector3(0, 0.4f, -0.8f);
        engine::SceneObject& ball = engine.Instantiate(*Find("LooseItems/Ball"), from, engine::IdentityRotation());
        ball.GetComponent<engine::Rigidbody>()->SetVelocity(glm::normalize(target - from) * speed);
        Frames(30);
    }
    EnemyHealthManager& Health(const std::string& rat) { return *Find(rat)->GetComponent<EnemyHealthManager>(); }
};

TEST_F(StreetPestsTest, ThrownItemsKillTheRatsAndTheLastOneBringsThePopup) {
    Play();
    Throw("Pests/Rat0", 0.5f);  // rolled, not thrown
    EXPECT_FALSE(Health("Pests/Rat0").IsDead());

    Throw("Pests/Rat0", 9);
    EXPECT_TRUE(Health("Pests/Rat0").IsDead());
    EXPECT_FALSE(Find("Pests/Rat0")->activeSelf());
    EXPECT_FALSE(Find("HUD/Popup")->activeSelf());

    Throw("Pests/Rat1", 9);
    Throw("Pests/Rat2", 9);
    EXPECT_TRUE(Find("HUD/Popup")->activeSelf());
    EXPECT_EQ(Find("HUD/Popup/Text")->GetComponent<engine::TextLabel>()->text, "The dump site is rid of rats!");
}

}  // namespace
}  // namespace game

/*
 * Checks two small tween effects by sampling transforms at chosen frames: the squash of a clicked
 * button and the bobbing of an arrow. Each test builds its object in the fixture's scene, lets the
 * engine run and compares the pose with the one it started from. The resting scale and position
 * are deliberately not 1 and 0, so an effect that assumed those defaults would fail.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/Game_Controller.h"
#include "game/ui/effects/ArrowPointer.h"
#include "game/ui/effects/ButtonClickAnimator.h"
#include "tests/game/ui/effects/EffectsFixture.h"

namespace game {
namespace {

using ButtonAndArrowTest = testing::EffectsFixture;

// The second click lands while the first squash is still running. It must shrink the button
// further, and the end must be the original 1.5 rather than the smaller scale the second click
// found.
TEST_F(ButtonAndArrowTest, TwoQuickClicksSquashAgainAndEndAtTheRestingScale) {
    engine::Button* button = nullptr;
    Build([&](engine::Scene& scene) {
        engine::SceneObject& object = scene.CreateObject("PlayButton");
        object.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        button = &object.AddComponent<engine::Button>();
        object.AddComponent<ButtonClickAnimator>();
    });
    ASSERT_NE(Game_Controller::Instance().buttonClickAnimator.get(), nullptr);
    engine::Transform& pose = button->transform();
    button->onClick.Invoke();
    engine.RunFrames(4);
    const float squashed = pose.localScale().x;
    EXPECT_LT(squashed, 1.5f);
    button->onClick.Invoke();
    engine.RunFrames(1);
    EXPECT_LT(pose.localScale().x, squashed);
    engine.RunFrames(20);
    EXPECT_NEAR(pose.localScale().x, 1.5f, 1e-4f);
}

TEST_F(ButtonAndArrowTest, ArrowsBobAlongTheirAxesAndBothGoesDiagonally) {
    using Direction = ArrowPointer::MoveDirection;
    struct Case { Direction direction; bool movesX, movesY; };
    for (auto [direction, movesX, movesY] :
         {Case{Direction::X, true, false}, {Direction::Y, false, true}, {Direction::Both, true, true}}) {
        engine::SceneObject* arrow = nullptr;
        Build([&](engine::Scene& scene) {
            arrow = &scene.CreateObject("Arrow");
            arrow->transform().SetLocalPosition({10, 20, 0});
            arrow->AddComponent<ArrowPointer>().moveDirection = direction;
        });
        // Half a second is the far end of the bob, 30 units out: x goes from 10 to 40 and y from
        // 20 to 50, on the axes that move.
        RunSeconds(0.5f);
        const engine::Vector3 at = arrow->transform().localPosition();
        EXPECT_NEAR(at.x, movesX ? 40 : 10, 0.5f) << int(direction);
        EXPECT_NEAR(at.y, movesY ? 50 : 20, 0.5f) << int(direction);
        // After a full second the arrow is back where it began, so y is 20 again in all three
        // cases.
        RunSeconds(0.5f);
        EXPECT_NEAR(arrow->transform().localPosition().y, 20, 0.5f) << int(direction);
        // The arrow is removed and a frame run before the next direction builds its own.
        engine::Destroy(*arrow);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace game

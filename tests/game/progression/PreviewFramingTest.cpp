// The car and hand on show in the main menu's selection panels stay where the panels leave room
// for them, whatever the screen's shape: a point of the preview lands on the same canvas spot on a
// 9:16 phone held upright, at 16:9 and at 21:9.
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/PrefKeys.h"
#include "tests/game/StreetFixture.h"

#include <string>

namespace game {
namespace {

class PreviewFramingTest : public test::StreetFixture {
protected:
    PreviewFramingTest() {
        store->SetInt(keys::FirstTime, 1);
        engine.scenes().LoadScene("MainMenu");
        Frames(2);
    }
    // Where `world` shows, in canvas units from the screen's middle, on a screen of `size`.
    engine::Vector2 OnCanvas(engine::Vector2 size, const engine::Vector3& world) {
        engine::InputFeed::SetScreenSize(size);
        Frames(1);
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        const float scale = Find("Menu")->GetComponent<engine::Canvas>()->scaleFactor();
        return {(screen.x - size.x / 2) / scale, (screen.y - size.y / 2) / scale};
    }
};

TEST_F(PreviewFramingTest, ThePreviewKeepsItsPlaceOnTheCanvasInEveryAspect) {
    // The widest car's side and roof, and the hand's reach, about their spots.
    const engine::Vector3 car = Find("Preview/CarSpot")->transform().position();
    const engine::Vector3 hand = Find("Preview/HandSpot")->transform().position();
    for (const engine::Vector3& point : {car + engine::Vector3{2.3f, 1.75f, 0}, car + engine::Vector3{-2.3f, 0, 0},
                                         hand + engine::Vector3{0.6f, 0.5f, 0}}) {
        const engine::Vector2 landscape = OnCanvas({1280, 720}, point);
        for (engine::Vector2 size : {engine::Vector2{720, 1280}, engine::Vector2{2520, 1080}}) {
            const engine::Vector2 other = OnCanvas(size, point);
            EXPECT_NEAR(other.x, landscape.x, 1) << size.x << "x" << size.y;
            EXPECT_NEAR(other.y, landscape.y, 1) << size.x << "x" << size.y;
        }
    }
}

}  // namespace
}  // namespace game

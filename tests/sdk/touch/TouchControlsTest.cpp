#include "sdk/touch/TouchControls.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIInputSystem.h"
#include "engine/ui/UIRect.h"
#include "sdk/fpc/FirstPersonController.h"
#include "sdk/touch/TouchJoystick.h"
#include "sdk/touch/TouchLookArea.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

using engine::Vector2;

// A 1920 x 1080 screen (canvas units are pixels) with the panel as a HUD would hold it: the
// stick's base (240 x 240) centred at (300, 300), its knob, and the look area over the right half.
class TouchControlsFixture : public ::testing::Test {
protected:
    TouchControlsFixture() {
        engine::InputFeed::Reset();
        engine::InputFeed::SetScreenSize({1920, 1080});
        engine.AddSystem(engine::FramePhase::Input, ui);

        player.AddComponent<engine::CharacterController>();
        controller = &player.AddComponent<FirstPersonController>();
        controller->enableHeadBob = false;

        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        panel = &Element("TouchPanel", canvas.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        panel->AddComponent<TouchControls>();
        engine::SceneObject& base = Element("Joystick", panel->transform(), {0, 0}, {0, 0}, {300, 300}, {240, 240});
        base.AddComponent<engine::Image>();
        stick = &base.AddComponent<TouchJoystick>();
        engine::SceneObject& knob = Element("Knob", base.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        knob.AddComponent<engine::Image>().raycastTarget = false;
        stick->knob = knob.GetComponent<engine::UIRect>();
        engine::SceneObject& look = Element("LookArea", panel->transform(), {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
        look.AddComponent<engine::Image>();
        look.AddComponent<TouchLookArea>();
    }
    ~TouchControlsFixture() override { engine::InputFeed::Reset(); }

    engine::SceneObject& Element(const char* name, engine::Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 position, Vector2 size) {
        engine::SceneObject& object = scene.CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::UIRect>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return object;
    }
    template <typename Feed>
    void FrameWith(Feed feed) {
        engine::InputFeed::BeginFrame();
        feed();
        engine.Frame(engine::Engine::kHeadlessFrameTime);
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::UIInputSystem ui;
    engine::Scene& scene = engine.scenes().CreateEmptyScene("Touch");
    engine::SceneObject& player = scene.CreateObject("FirstPersonController");
    FirstPersonController* controller = nullptr;
    engine::SceneObject* panel = nullptr;
    TouchJoystick* stick = nullptr;
};

TEST_F(TouchControlsFixture, StickGivesAClampedMoveInputAndWalksThePlayer) {
    struct Case { Vector2 finger; Vector2 input; };
    for (auto [finger, input] : {Case{{300, 360}, {0, 0.5f}},    // half the radius up: half forward
                                 {{300 + 500, 300}, {1, 0}},     // far right: clamped to full
                                 {{305, 300}, {0, 0}}}) {        // inside the dead zone
        FrameWith([&] { engine::InputFeed::TouchDown(0, {300, 300}); });
        FrameWith([&] { engine::InputFeed::TouchMove(0, finger); });
        EXPECT_NEAR(stick->value().x, input.x, 1e-4f) << finger.x;
        EXPECT_NEAR(stick->value().y, input.y, 1e-4f) << finger.y;
        EXPECT_NEAR(stick->knob->anchoredPosition.y, input.y * stick->radius, 1e-3f);
        FrameWith([&] { engine::InputFeed::TouchUp(0, finger); });
        EXPECT_EQ(stick->value(), Vector2(0, 0));
    }

    FrameWith([&] { engine::InputFeed::TouchDown(0, {300, 300}); });
    FrameWith([&] { engine::InputFeed::TouchMove(0, {300, 420}); });
    const engine::Vector3 start = player.transform().position();
    engine.RunFrames(30);
    EXPECT_GT(player.transform().position().z - start.z, 1.0f) << "half a second of full forward";
    EXPECT_NEAR(player.transform().position().x, start.x, 1e-3f);
}

// The same swipe, as a share of the screen, turns the same angle on every screen size.
TEST_F(TouchControlsFixture, LookAreaDragTurnsThePlayerAlikeOnEveryScreen) {
    // A tenth of the screen's height is 108 units of the 1080-unit high canvas, each 2/3 of a
    // mouse pixel at 0.15 degrees.
    const float yaw = 10.8f;
    for (const Vector2 screen : {Vector2{1920, 1080}, Vector2{1280, 720}, Vector2{2400, 1080}, Vector2{720, 1280}}) {
        engine::InputFeed::SetScreenSize(screen);
        player.transform().SetLocalEulerAngles({0, 0, 0});
        const Vector2 from{screen.x * 0.75f, screen.y * 0.5f};
        FrameWith([&] { engine::InputFeed::TouchDown(1, from); });
        FrameWith([&] { engine::InputFeed::TouchMove(1, from + Vector2(screen.y * 0.1f, 0)); });
        FrameWith([&] { engine::InputFeed::TouchUp(1, from + Vector2(screen.y * 0.1f, 0)); });
        engine.RunFrames(20);  // eased in
        EXPECT_NEAR(player.transform().localEulerAngles().y, yaw, 1e-2f) << screen.x << "x" << screen.y;
    }
}

TEST_F(TouchControlsFixture, SwitchingThePanelOffStopsThePlayer) {
    FrameWith([&] { engine::InputFeed::TouchDown(0, {300, 300}); });
    FrameWith([&] { engine::InputFeed::TouchMove(0, {300, 420}); });
    ASSERT_EQ(stick->value(), Vector2(0, 1));
    panel->SetActive(false);
    EXPECT_EQ(stick->value(), Vector2(0, 0));
    engine.RunFrames(2);  // the finger is still down and moving
    FrameWith([&] { engine::InputFeed::TouchMove(0, {300, 400}); });
    const float z = player.transform().position().z;
    engine.RunFrames(10);
    EXPECT_NEAR(player.transform().position().z, z, 1e-4f);
}

}  // namespace
}  // namespace sdk

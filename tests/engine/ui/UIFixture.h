#pragma once
// A screen of 1920x1080 (canvas scale 1, so canvas units are pixels), one canvas, and the UI's
// input system on the frame, with helpers that build elements and touch the screen.
#include "engine/app/SessionServices.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIInputSystem.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

namespace engine::testing {

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        InputFeed::SetScreenSize({1920, 1080});
        engine.AddSystem(FramePhase::Input, ui);
    }

    // A rectangle centred on its anchors at `position`, with an image unless told otherwise.
    SceneObject& Element(const std::string& name, Transform& parent, Vector2 position, Vector2 size, bool image = true) {
        SceneObject& object = scene.CreateObject(name, &parent);
        UIRect& rect = object.AddComponent<UIRect>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        if (image) object.AddComponent<Image>();
        return object;
    }
    SceneObject& Element(const std::string& name, Vector2 position, Vector2 size, bool image = true) {
        return Element(name, canvasObject.transform(), position, size, image);
    }
    // Canvas units from the screen centre (the canvas's own local space) to screen pixels.
    static Vector2 Screen(Vector2 fromCentre) { return fromCentre + Vector2(960, 540); }

    // One frame in which `feed` delivers this frame's events.
    template <typename Feed>
    void FrameWith(Feed feed) {
        InputFeed::BeginFrame();
        feed();
        engine.Frame(Engine::kHeadlessFrameTime);
    }
    void TouchDown(Vector2 at, int finger = 0) { FrameWith([&] { InputFeed::TouchDown(finger, at); }); }
    void TouchMove(Vector2 at, int finger = 0) { FrameWith([&] { InputFeed::TouchMove(finger, at); }); }
    void TouchUp(Vector2 at, int finger = 0) { FrameWith([&] { InputFeed::TouchUp(finger, at); }); }
    void Tap(Vector2 at) {
        TouchDown(at);
        TouchUp(at);
    }

    SessionServices session;
    Engine engine;
    UIInputSystem ui;
    Scene& scene = engine.scenes().CreateEmptyScene("UI");
    SceneObject& canvasObject = [this]() -> SceneObject& {
        SceneObject& object = scene.CreateObject("Canvas");
        object.AddComponent<Canvas>();
        return object;
    }();
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
};

}  // namespace engine::testing

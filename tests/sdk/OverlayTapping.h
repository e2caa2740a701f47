#pragma once
// Taps the kits' overlays the way a player does: a finger down on a button's centre in one
// frame, up in the next, through the UI's input system.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInputSystem.h"
#include "tests/support/UITap.h"

#include <gtest/gtest.h>

#include <string_view>

namespace sdk::test {

class OverlayTapping {
public:
    explicit OverlayTapping(engine::Engine& owner) : engine(owner) {
        engine::InputFeed::SetScreenSize({1920, 1080});
        engine.AddSystem(engine::FramePhase::Input, ui);
    }
    ~OverlayTapping() {
        engine.RemoveSystem(ui);
    }

    // The button of the object at `path` in the persistent scene, when it is on screen.
    engine::Button* Visible(std::string_view path) {
        engine::SceneObject* object = engine.scenes().PersistentScene().Find(path);
        return object && object->activeInHierarchy() ? object->GetComponent<engine::Button>() : nullptr;
    }

    // False when the button is not there or something covers it.
    bool Tap(std::string_view path) {
        engine::Button* button = Visible(path);
        return button && ::test::TapThroughUI(engine, *button);
    }

private:
    engine::Engine& engine;
    // The taps' own input, fresh for each test.
    engine::InputState input;
    engine::InputState::Scope inputInstalled{input};
    engine::UIInputSystem ui;
};

}  // namespace sdk::test

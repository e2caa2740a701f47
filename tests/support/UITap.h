#pragma once
// Taps a button (or any pointer handler) the way a player does: a finger down on it in one frame,
// up in the next, through the UI's input system. False when it is hidden or something covers it.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRaycast.h"

namespace test {

inline bool TapThroughUI(engine::Engine& engine, engine::PointerHandler& handler) {
    engine::Vector2 at;
    if (!engine::IsTapReachable(handler) || !engine::TapPoint(handler, at)) return false;
    engine::InputFeed::BeginFrame();
    engine::InputFeed::TouchDown(0, at);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    engine::InputFeed::BeginFrame();
    engine::InputFeed::TouchUp(0, at);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    return true;
}

}  // namespace test

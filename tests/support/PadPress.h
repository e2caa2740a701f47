#pragma once
// A pad button pressed the way a thumb does: down in one frame, let go in the next.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace test {

inline void PressPadButton(engine::Engine& engine, engine::PadButton button) {
    engine::InputFeed::BeginFrame();
    engine::InputFeed::PadButtonDown(button);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    engine::InputFeed::BeginFrame();
    engine::InputFeed::PadButtonUp(button);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
}

}  // namespace test

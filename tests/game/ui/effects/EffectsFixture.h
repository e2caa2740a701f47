#pragma once
// An engine with tweens and an in-memory preference store, and a helper that builds a scene the
// way a scene file does: everything constructed first, then told it exists.
#include "engine/app/SessionServices.h"
#include "engine/core/Engine.h"
#include "engine/data/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace game::testing {

class EffectsFixture : public ::test::EngineFixture {
protected:
    engine::TweenSystem tweens{engine};


    void Build(const std::function<void(engine::Scene&)>& build) {
        engine::Scene& scene = engine.scenes().ActiveScene();
        scene.BeginConstruction();
        build(scene);
        scene.EndConstruction();
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace game::testing

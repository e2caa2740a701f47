#pragma once
// What a game test stands on: its own session services (log, input, quality, audio), an in-memory
// store installed as the current one, an engine, and a store of templates for the objects a case
// copies. The services come first and go last, as in a game's session; the store outlives the
// engine, whose components may save into it as they go.
#include "engine/app/SessionServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

struct StoreAndEngine {
    StoreAndEngine() { templates.MarkAsTemplateStore(); }

    engine::SessionServices session;
    std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
    engine::PrefStore::Scope storeInstalled{*store};
    engine::Engine engine;
    engine::Scene templates{"Templates"};
};

class EngineFixture : public ::testing::Test, public StoreAndEngine {};

}  // namespace test

/*
 * Checks which registry Game_Controller::Instance hands out and that saved records survive a trip
 * through the store as JSON text. The registry comes from the scene loaded last, or is made on a
 * persistent host when there is none to use. Each registry test makes its own engine, so it starts
 * without a registry from the test before.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "game/core/GameSaveManager.h"
#include "game/core/Game_Controller.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Game_Controller;

namespace {

TEST(Registry, LookupWithoutASceneRegistryMakesExactlyOneOnTheHost) {
    Engine engine;
    Game_Controller& first = Game_Controller::Instance();
    EXPECT_EQ(&Game_Controller::Instance(), &first);
    EXPECT_EQ(first.object().name, "-SingletonManager");
    EXPECT_EQ(&first.object().scene(), &engine.scenes().PersistentScene());
    // The second lookup must reuse the first registry; counting the components on the host also
    // catches a duplicate added beside it.
    EXPECT_EQ(first.object().GetComponents<Game_Controller>().size(), 1u);
}

TEST(Registry, TheRegistryOfTheLatestSceneWins) {
    Engine engine;
    engine.scenes().SetBuildList({"One", "Two"});
    engine.scenes().SetSceneBuilder([](Scene& scene) {
        scene.CreateObject("GameController").AddComponent<Game_Controller>();
        return true;
    });
    engine.scenes().LoadScene("One");
    engine.Frame(1 / 60.0f);
    Game_Controller* first = &Game_Controller::Instance();
    EXPECT_EQ(&first->object().scene(), &engine.scenes().ActiveScene());
    engine.scenes().LoadScene("Two");
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Two");
    // The new registry is recognised by its scene and not by comparing addresses with `first`,
    // because a freed address can be used again.
    EXPECT_EQ(&Game_Controller::Instance().object().scene(), &engine.scenes().ActiveScene());
    EXPECT_EQ(Game_Controller::Instance().playerLevel, 1);
}

TEST(Registry, ADestroyedRegistryIsReplacedRatherThanFollowed) {
    Engine engine;
    SceneObject& host = engine.scenes().ActiveScene().CreateObject("GameController");
    host.AddComponent<Game_Controller>();
    Destroy(host);
    // The frame lets the requested destruction be carried out before the next lookup.
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(Game_Controller::Instance().object().name, "-SingletonManager");
}

struct SavedFlag {
    bool agentEnabled = false;
    int visits = 0;
};
// The fields are listed in the order in which they appear in the expected JSON below.
CURBSIDE_RECORD(SavedFlag, agentEnabled, visits);

TEST(GameSave, RecordsRoundTripAndDamagedTextGivesTheDefault) {
    auto store = PrefStore::InMemory();
    PrefStore::Scope storeInstalled(*store);
    LogCapture capture;

    game::GameSaveManager::Save("HouseOwnerData", SavedFlag{true, 3});
    EXPECT_EQ(store->GetString("HouseOwnerData"), R"({"agentEnabled":true,"visits":3})");
    // The default passed here is false and 0, so true and 3 can only have come from the stored
    // text.
    const SavedFlag back = game::GameSaveManager::Load("HouseOwnerData", SavedFlag{});
    EXPECT_TRUE(back.agentEnabled);
    EXPECT_EQ(back.visits, 3);

    // The 9 differs from the stored 3 and from the type's own 0, which makes it plain that the
    // caller's fallback was returned.
    const SavedFlag fallback{false, 9};
    EXPECT_EQ(game::GameSaveManager::Load("Never", fallback).visits, 9);
    // The text breaks off inside `true`, so it cannot be parsed.
    store->SetString("Broken", "{\"agentEnabled\": tru");
    EXPECT_EQ(game::GameSaveManager::Load("Broken", fallback).visits, 9);
    // The capture spans the whole test, so the round trip, the missing key and the damaged text
    // together log a single error.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace

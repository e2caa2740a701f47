// The process-wide managers across real scene loads: the first wallet and sound manager survive,
// later copies go, and every new scene's registry reaches the survivors from its construction on,
// whether the scene brings copies or none.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/data/PrefStore.h"
#include "game/audio/SoundManager.h"
#include "game/core/Game_Controller.h"
#include "game/progression/CoinHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace game {
namespace {

// Looks the sound manager up on its own creation, before the scene's managers are told.
class EarlyReader final : public Component {
public:
    static inline SoundManager* seen = nullptr;
    void OnCreate() override { seen = Game_Controller::Instance().soundManager.get(); }
};

TEST(ProcessWide, EverySceneReachesTheSurvivorsWhetherItBringsCopiesOrNone) {
    auto store = PrefStore::InMemory();
    PrefStore::Scope storeInstalled(*store);
    Engine engine;
    const std::map<std::string, bool> bringsCopies = {{"Street", true}, {"Bare", false}};
    engine.scenes().SetBuildList({"Street", "Bare"});
    engine.scenes().SetSceneBuilder([&](Scene& scene) {
        scene.CreateObject("Reader").AddComponent<EarlyReader>();
        if (bringsCopies.at(scene.name())) {
            scene.CreateObject("CoinHandler").AddComponent<CoinHandler>();
            SceneObject& sound = scene.CreateObject("SoundManager");
            sound.AddComponent<AudioSource>();
            sound.AddComponent<SoundManager>();
        }
        scene.CreateObject("GameController").AddComponent<Game_Controller>();
        return true;
    });
    engine.scenes().LoadScene("Street");
    engine.RunFrames(2);
    const Ref<CoinHandler> wallet = CoinHandler::instance();
    const Ref<SoundManager> sound = SoundManager::instance();
    ASSERT_TRUE(wallet);
    ASSERT_TRUE(sound);

    for (const char* next : {"Bare", "Street", "Street", "Bare"}) {
        engine.scenes().LoadScene(next);
        engine.RunFrames(2);
        Game_Controller& registry = Game_Controller::Instance();
        EXPECT_EQ(&registry.object().scene(), &engine.scenes().ActiveScene()) << next;
        EXPECT_EQ(registry.coinHandler.get(), wallet.get()) << next;
        EXPECT_EQ(registry.soundManager.get(), sound.get()) << next;
        EXPECT_EQ(EarlyReader::seen, sound.get()) << next;
        EXPECT_EQ(engine.scenes().FindObjectsOfType<CoinHandler>().size(), 1u) << next;
        EXPECT_EQ(engine.scenes().FindObjectsOfType<SoundManager>().size(), 1u) << next;
    }
    EXPECT_EQ(&wallet->object().scene(), &engine.scenes().PersistentScene());
    EXPECT_EQ(&sound->object().scene(), &engine.scenes().PersistentScene());
}

}  // namespace
}  // namespace game

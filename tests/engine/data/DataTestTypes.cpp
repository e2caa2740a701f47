/*
 * Makes the test-only types known to the data layer and builds the world that loads them.
 * Registration ties the names used in fixture files to members, and AssetsWorld then joins
 * settings, engine and resources so that a scene can be loaded by name.
 */
#include "tests/engine/data/DataTestTypes.h"

#include "engine/app/EngineTypes.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Settings.h"

namespace engine::test {

void RegisterDataTestTypes() {
    RegisterEngineTypes();
    // The values 0 and 5 leave a gap, so a number between them can be tested as no value of Mood.
    ReflectEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    Reflect<KindsAsset>("KindsAsset")
        .Field("level", &KindsAsset::level)
        .Field("prefab", &KindsAsset::prefab)
        .Field("next", &KindsAsset::next);
    // Only methods are listed, so data can call a Receiver but can't set its members.
    Reflect<Receiver>("Receiver")
        .Method("Ping", &Receiver::Ping)
        .Method("TakeInt", &Receiver::TakeInt)
        .Method("TakeFloat", &Receiver::TakeFloat)
        .Method("TakeBool", &Receiver::TakeBool)
        .Method("TakeString", &Receiver::TakeString)
        .Method("TakeObject", &Receiver::TakeObject);
    Reflect<AllKinds>("AllKinds")
        .Field("flag", &AllKinds::flag)
        .Field("count", &AllKinds::count)
        .Field("speed", &AllKinds::speed)
        .Field("title", &AllKinds::title)
        .Field("mood", &AllKinds::mood)
        .Field("size", &AllKinds::size)
        .Field("offset", &AllKinds::offset)
        .Field("tilt", &AllKinds::tilt)
        .Field("tint", &AllKinds::tint)
        .Field("numbers", &AllKinds::numbers)
        .Field("weights", &AllKinds::weights)
        .Field("waypoints", &AllKinds::waypoints)
        .Field("other", &AllKinds::other)
        .Field("anchor", &AllKinds::anchor)
        .Field("receiver", &AllKinds::receiver)
        .Field("prefab", &AllKinds::prefab)
        .Field("asset", &AllKinds::asset)
        .Field("icon", &AllKinds::icon)
        .Field("assets", &AllKinds::assets)
        .Field("onPing", &AllKinds::onPing)
        .Field("onValue", &AllKinds::onValue)
        .Field("actions", &AllKinds::actions);
}

std::filesystem::path DataFixture(const std::string& name) {
    return std::filesystem::path(CURBSIDE_SOURCE_DIR) / "tests" / "fixtures" / "data" / name;
}

// Members are built in declaration order: settings come into force before the engine exists and
// outlast it on destruction. A settings file that doesn't load is replaced by defaults.
AssetsWorld::AssetsWorld(const std::filesystem::path& assetsDir)
    : settingsInUse(Settings::Load(assetsDir / "config" / "settings.json").value_or(Settings())), resources(assetsDir) {
    RegisterDataTestTypes();
    engine.scenes().SetBuildList(settingsInUse.get().scenes());
    SceneLoader::InstallSceneBuilder(engine.scenes());
}

Scene& AssetsWorld::Load(const std::string& sceneName) {
    engine.scenes().LoadScene(sceneName);
    // LoadScene only makes the request; the frame carries it out, so the active scene is read
    // afterwards.
    engine.Frame(Engine::kHeadlessFrameTime);
    return engine.scenes().ActiveScene();
}

}  // namespace engine::test

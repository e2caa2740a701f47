#pragma once
// The shipped trash street, loaded as the game loads it (every type registered, physics, tweens
// and UI input beside the engine, an in-memory store), with taps through the UI's touch path.
#include "engine/app/SessionServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Settings.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIInputSystem.h"
#include "game/GameTypes.h"
#include "game/trash/TrashSpawner.h"
#include "sdk/SdkTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UITap.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string_view>

namespace game::test {

class StreetFixture : public ::test::EngineFixture {
protected:
    static std::filesystem::path Assets() { return std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets"; }

    engine::SettingsInUse settingsInUse{*engine::Settings::Load(Assets() / "config/settings.json")};
    engine::PhysicsWorld physics{engine};
    engine::TweenSystem tweens{engine};
    engine::UIInputSystem ui;
    engine::Resources resources{Assets()};

    StreetFixture() {
        engine::RegisterEngineTypes();
        sdk::RegisterSdkTypes();
        RegisterGameTypes();
        engine.scenes().SetBuildList(settingsInUse.get().scenes());
        engine::SceneLoader::InstallSceneBuilder(engine.scenes());
        engine.AddSystem(engine::FramePhase::Input, ui);
        engine::InputFeed::SetScreenSize({1920, 1080});
    }
    ~StreetFixture() override { engine.RemoveSystem(ui); }

    // Loads the street and plays until the screen has faded in, as a player waits to see it.
    void Play() {
        engine.scenes().LoadScene("Trash");
        Frames(40);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::InputFeed::BeginFrame();
            engine.Frame(engine::Engine::kHeadlessFrameTime);
        }
    }
    // A finger down and up on the element at `path`, as a person taps it; false when it cannot be reached.
    bool Tap(std::string_view path) {
        engine::SceneObject* target = engine.scenes().Find(path);
        auto* handler = target ? target->GetComponent<engine::PointerHandler>() : nullptr;
        return handler && ::test::TapThroughUI(engine, *handler);
    }
    engine::SceneObject* Find(std::string_view path) { return engine.scenes().Find(path); }
    TrashSpawner& Spawner() { return *engine.scenes().FindObjectOfType<TrashSpawner>(); }

    // Stands the player `metres` south of the point (a step by default) and looks straight at it.
    void AimAt(const engine::Vector3& target, float metres = 1.6f) {
        engine::Transform& body = Find("FirstPersonController")->transform();
        engine::Transform& camera = *body.Find("Joint/PlayerCamera");
        body.SetPosition({target.x, 0.15f, target.z - metres});
        body.SetLocalEulerAngles({0, 0, 0});
        Frames(1);
        const engine::Vector3 eye = camera.position();
        const float pitch = std::atan2(eye.y - target.y, glm::length(engine::Vector2(target.x - eye.x, target.z - eye.z)));
        camera.SetLocalEulerAngles({pitch * engine::kRadToDeg, 0, 0});
        Frames(3);
    }
    void AimAt(const engine::Transform& piece, float metres = 1.6f) { AimAt(piece.position(), metres); }
    // Every bag from the trunk to the main panel, as a player starts a level.
    void BagsToTheMainPanel() {
        ASSERT_TRUE(Tap("HUD/TrunkButton"));
        for (int slot = 0; slot < 3; ++slot)
            Tap(fmt::format("HUD/TrunkPanelParent/TrunkPanel/TrunkSlot{}/BagView(Clone)", slot));
        ASSERT_TRUE(Tap("HUD/TrunkPanelParent/Close"));
    }
};

}  // namespace game::test

#pragma once
// Test-only reflected types: a component with a field of every kind the scene format has, a
// receiver of designer-bound calls, and a data asset. Fixture files under
// tests/fixtures/data/assets use them.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Resources.h"
#include "engine/data/Settings.h"
#include "engine/data/Sprite.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

enum class Mood { Calm = 0, Angry = 5 };

class Receiver;

struct Waypoint {
    std::string label;
    Vector3 offset{0, 0, 0};
    Ref<Transform> anchor;
};
CURBSIDE_RECORD(Waypoint, label, offset, anchor);

class KindsAsset final : public DataAsset {
public:
    int level = 0;
    Ref<SceneObject> prefab;
    Ref<KindsAsset> next;
};

class Receiver final : public Component {
public:
    int pings = 0;
    int lastInt = 0;
    float lastFloat = 0;
    bool lastBool = false;
    std::string lastString;
    SceneObject* lastObject = nullptr;

    void Ping() { ++pings; }
    void TakeInt(int value) { lastInt = value; }
    void TakeFloat(float value) { lastFloat = value; }
    void TakeBool(bool value) { lastBool = value; }
    void TakeString(const std::string& value) { lastString = value; }
    void TakeObject(SceneObject& object) { lastObject = &object; }
};

class AllKinds final : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    Mood mood = Mood::Calm;
    Vector2 size{0, 0};
    Vector3 offset{0, 0, 0};
    Quaternion tilt = IdentityRotation();
    Color tint;
    std::vector<int> numbers;
    std::array<float, 3> weights{};
    std::vector<Waypoint> waypoints;
    Ref<SceneObject> other;
    Ref<Transform> anchor;
    Ref<Receiver> receiver;
    Ref<SceneObject> prefab;
    Ref<KindsAsset> asset;
    Ref<Sprite> icon;
    std::vector<Ref<KindsAsset>> assets;
    EventSlot<> onPing;
    EventSlot<float> onValue;
    std::vector<EventSlot<>> actions;

    // What the creation notice saw: references are resolved before anything is told.
    bool receiverSetOnCreate = false;
    int createCount = 0;
    void OnCreate() override {
        receiverSetOnCreate = static_cast<bool>(receiver);
        ++createCount;
    }
};

// Registers the types above (harmless to call again).
void RegisterDataTestTypes();

// tests/fixtures/data/<name>
std::filesystem::path DataFixture(const std::string& name);

// An engine with the test types registered, an assets folder open (the fixture assets by
// default), its settings in force and scene files plugged into the SceneManager.
class AssetsWorld {
public:
    explicit AssetsWorld(const std::filesystem::path& assetsDir = DataFixture("assets"));
    AssetsWorld(const AssetsWorld&) = delete;
    AssetsWorld& operator=(const AssetsWorld&) = delete;

    // Loads a scene of the build list the way the game does: asked for, then the frame ends.
    Scene& Load(const std::string& sceneName);

    SettingsInUse settingsInUse;
    Engine engine;
    Resources resources;
};

}  // namespace engine::test

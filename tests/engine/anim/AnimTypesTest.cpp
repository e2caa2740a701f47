/*
 * Loads an animator controller, a timeline and a scene from JSON text and checks that the parsed
 * fields and the running components agree with it. The scene text holds no link to either asset,
 * so the test sets both pointers by hand between BeginConstruction and EndConstruction. Three
 * frames then show the animator changing state, the timeline scaling its bound object and the
 * particle system staying idle.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/SceneLoader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* kController = R"({ "type": "AnimatorController", "defaultState": "Idle",
  "parameters": [ { "name": "Walk", "type": "Bool" } ],
  "states": [ { "name": "Idle", "loop": true },
              { "name": "Walk", "loop": true, "motion": [
                  { "path": "Model", "property": "Position", "amplitude": [0, 0.05, 0], "frequency": 2 } ] } ],
  "transitions": [ { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Walk", "mode": "If" } ] } ] })";

constexpr const char* kTimeline = R"({ "type": "TimelineAsset", "tracks": [
  { "name": "Camera", "active": [ { "start": 0, "end": 1 } ],
    "motion": [ { "property": "Scale", "keys": [ { "time": 0, "value": [1, 1, 1] }, { "time": 2, "value": [2, 2, 2] } ] } ] } ] })";

constexpr const char* kScene = R"({ "objects": [
  { "name": "Npc", "components": [ { "type": "Animator" } ], "children": [ { "name": "Model" } ] },
  { "name": "Camera" },
  { "name": "Director", "components": [ { "type": "PlayableDirector", "bindings": ["Camera"], "playOnAwake": true } ] },
  { "name": "Spark", "components": [ { "type": "ParticleSystem", "burstCount": 7, "startColor": [1, 0.5, 0, 1],
                                       "gravity": [0, -2, 0], "playOnAwake": false } ] } ] })";

// Parses the text, lets SceneLoader choose the asset class and hands the result over as a T. An
// asset of another class makes the cast, and so the returned pointer, null, which the caller has
// to check before use.
template <typename T>
std::unique_ptr<T> LoadAsset(const char* text) {
    std::unique_ptr<DataAsset> asset = SceneLoader::LoadAsset(Json::parse(text), "asset.json");
    return std::unique_ptr<T>(dynamic_cast<T*>(asset.release()));
}

}  // namespace

TEST(AnimTypes, ScenesAndAssetsFillTheAnimationTypes) {
    RegisterEngineTypes();
    Engine engine;
    // Capturing starts before the loads, so the error count further down covers both assets, the
    // scene text and the end of construction.
    LogCapture capture;
    auto controller = LoadAsset<AnimatorController>(kController);
    auto timeline = LoadAsset<TimelineAsset>(kTimeline);
    ASSERT_TRUE(controller && timeline);
    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    scene.BeginConstruction();
    ASSERT_TRUE(SceneLoader::LoadSceneText(kScene, "Street.json", scene));
    Animator& animator = *scene.Find("Npc")->GetComponent<Animator>();
    animator.runtimeAnimatorController = controller.get();
    PlayableDirector& director = *scene.Find("Director")->GetComponent<PlayableDirector>();
    director.playableAsset = timeline.get();
    scene.EndConstruction();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);

    EXPECT_EQ(controller->transitions.at(0).conditions.at(0).mode, AnimatorConditionMode::If);
    EXPECT_EQ(controller->states.at(1).motion.at(0).property, MotionProperty::Position);
    const ParticleSystem& spark = *scene.Find("Spark")->GetComponent<ParticleSystem>();
    EXPECT_EQ(spark.burstCount, 7);
    // 0.5 and the whole numbers have exact float forms, so plain equality works for these fields.
    EXPECT_EQ(spark.startColor, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(spark.gravity, Vector3(0, -2, 0));

    animator.SetBool("Walk", true);
    engine.RunFrames(3);
    EXPECT_EQ(animator.currentState(), "Walk");
    EXPECT_TRUE(director.isPlaying());
    // The scale keys run from 1 at 0 s to 2 at 2 s, so a few frames of playback are enough to put
    // x above 1.
    EXPECT_GT(scene.Find("Camera")->transform().localScale().x, 1);
    EXPECT_FALSE(spark.isPlaying());
}

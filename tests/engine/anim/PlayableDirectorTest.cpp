/*
 * Plays a two-second timeline on a camera object and checks its position, its activity and how
 * often the director reports stopping. The fixture binds the camera and counts the stopped events,
 * whether playback ends by itself, through Stop or by disabling the director. Activity follows the
 * track only during playback and is restored afterwards, while the last position stays.
 */
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Two seconds: the camera shows from 0.5 s to 1.5 s and travels 10 m along z meanwhile.
std::unique_ptr<TimelineAsset> CameraFlight() {
    auto timeline = std::make_unique<TimelineAsset>();
    TimelineTrack& camera = timeline->tracks.emplace_back();
    camera.name = "Camera";
    camera.active = {{0.5f, 1.5f}};
    MotionChannel& flight = camera.motion.emplace_back();
    flight.property = MotionProperty::Position;
    flight.keys = {{0, {0, 2, 0}}, {2, {0, 2, 10}}};
    return timeline;
}

class PlayableDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        director.playableAsset = timeline.get();
        director.bindings = {&camera};
        director.stopped.AddListener([this](PlayableDirector& which) {
            EXPECT_EQ(&which, &director);
            ++stops;
        });
    }

    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Cutscene");
    std::unique_ptr<TimelineAsset> timeline = CameraFlight();
    // The camera and director are created in the scene, so they must be declared after it.
    SceneObject& camera = scene.CreateObject("Camera");
    PlayableDirector& director = scene.CreateObject("Director").AddComponent<PlayableDirector>();
    int stops = 0;
};

}  // namespace

TEST_F(PlayableDirectorTest, PlaysItsTracksAndTellsOnceWhenItEnds) {
    EXPECT_FLOAT_EQ(director.duration(), 2);
    director.Play();
    EXPECT_EQ(director.state(), PlayState::Playing);
    // The active range starts at 0.5 s, so Play hides the camera at once, before a frame has run.
    EXPECT_FALSE(camera.activeSelf());
    engine.RunFrames(60);  // 1 s
    EXPECT_TRUE(camera.activeSelf());
    EXPECT_NEAR(camera.transform().position().z, 5, 0.1f);

    // 100 frames are about 1.67 s: past the active range but short of the end at 2 s. The next 30
    // pass that end.
    engine.RunFrames(40);
    EXPECT_FALSE(camera.activeSelf());
    EXPECT_EQ(stops, 0);
    engine.RunFrames(30);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(director.isPlaying());
    EXPECT_EQ(camera.transform().position(), Vector3(0, 2, 10));
    EXPECT_TRUE(camera.activeSelf()) << "activity goes back to what it was before the timeline";
    engine.RunFrames(30);
    EXPECT_EQ(stops, 1);
}

TEST_F(PlayableDirectorTest, StoppingEarlyTellsOnceToo) {
    director.Play();
    engine.RunFrames(40);
    director.Stop();
    director.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(camera.activeSelf());
    // 150 frames last 2.5 s, longer than the whole timeline, so an end reported late would be
    // counted here.
    engine.RunFrames(150);
    EXPECT_EQ(stops, 1);

    // Disabling a playing director stops it; a director without a timeline only warns.
    director.Play();
    director.SetEnabled(false);
    EXPECT_EQ(stops, 2);
    director.playableAsset = nullptr;
    LogCapture capture;
    director.Play();
    EXPECT_FALSE(director.isPlaying());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

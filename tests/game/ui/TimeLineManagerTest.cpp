// One cut-scene timeline at a time, with its skip button.
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/TimeLineManager.h"
#include "tests/game/ui/effects/EffectsFixture.h"

#include <memory>

namespace game {
namespace {

class TimeLineManagerTest : public testing::EffectsFixture {
protected:
    // The fixture owns the asset and hands the directors a bare pointer to it; both play this one
    // asset.
    std::unique_ptr<engine::TimelineAsset> asset = std::make_unique<engine::TimelineAsset>();
    TimeLineManager* manager = nullptr;
    engine::PlayableDirector* first = nullptr;
    engine::PlayableDirector* second = nullptr;
    engine::SceneObject* skip = nullptr;

    TimeLineManagerTest() {
        // Two seconds that show the skip button while they play.
        engine::TimelineTrack& track = asset->tracks.emplace_back();
        // The interval from 0 to 2 seconds is also what the end-of-timeline test measures against:
        // it runs 2.2 seconds, or 132 frames at 60 a second, to get past it.
        track.active = {{0, 2}};
        Build([&](engine::Scene& scene) {
            skip = &scene.CreateObject("Skip");
            skip->AddComponent<engine::Button>();
            // Both directors bind the same skip object, so either timeline shows the same button.
            // Taking the addresses of the two fields lets one loop fill both.
            for (auto** director : {&first, &second}) {
                *director = &scene.CreateObject("Director").AddComponent<engine::PlayableDirector>();
                (*director)->playableAsset = asset.get();
                (*director)->bindings = {skip};
            }
            manager = &scene.CreateObject("Timelines").AddComponent<TimeLineManager>();
            manager->timelines = {first, second};
            manager->skipButton = skip->GetComponent<engine::Button>();
        });
        engine.RunFrames(1);
    }
};

// Walks one manager through idle, playing, refused, switched and skipped. The steps build on each
// other, so their order matters.
TEST_F(TimeLineManagerTest, OneTimelineAtATimeAndBadIndicesChangeNothing) {
    EXPECT_FALSE(skip->activeSelf());
    manager->SkipTimeline();  // nothing started: nothing to do
    EXPECT_EQ(manager->CurrentTimelineIndex(), -1);

    manager->StartTimeline(0);
    engine.RunFrames(2);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(skip->activeSelf());

    engine::LogCapture capture;
    // With two timelines the valid indices are 0 and 1, so -1 and 2 sit just outside each end.
    // Each logs one error, and the running timeline keeps both its playback and its index.
    for (int bad : {-1, 2}) manager->StartTimeline(bad);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Invalid timeline index!"));
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(manager->CurrentTimelineIndex(), 0);

    // The running timeline stops within the call itself, before another frame; the new one is
    // checked after a frame.
    manager->StartTimeline(1);
    EXPECT_FALSE(first->isPlaying());
    engine.RunFrames(1);
    EXPECT_TRUE(second->isPlaying());

    // No frame runs between the skip and the checks, so stopping the timeline and hiding the
    // button must both happen inside the call.
    manager->SkipTimeline();
    EXPECT_FALSE(second->isPlaying());
    EXPECT_FALSE(skip->activeSelf());
}

// The second round starts the same timeline after it has ended by itself, which would catch
// end-of-play handling that works just once.
TEST_F(TimeLineManagerTest, PlayedToItsEndTheTimelineHidesTheSkipButtonEveryTime) {
    for (int round = 0; round < 2; ++round) {
        manager->StartTimeline(0);
        engine.RunFrames(2);
        EXPECT_TRUE(skip->activeSelf()) << round;
        RunSeconds(2.2f);
        EXPECT_FALSE(first->isPlaying()) << round;
        EXPECT_FALSE(skip->activeSelf()) << round;
    }
}

}  // namespace
}  // namespace game

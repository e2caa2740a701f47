// The countdown label: its text and its two one-shot events.
#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/progression/TimeCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace game {
namespace {

// Tests count a TimeCounter down from a time held in the shared Game_Controller, stepping it with
// frames of chosen length. Build sets that time and attaches both listeners before any frame runs;
// the listeners append to one string, which therefore records how often and in what order the
// events fire.
class TimeCounterTest : public ::test::EngineFixture {
protected:
    TimeCounter* counter = nullptr;
    TextLabel* text = nullptr;
    std::string fired;

    void Build(float seconds) {
        Game_Controller::Instance().ref_Time = seconds;
        Scene& scene = engine.scenes().CreateEmptyScene("Trash");
        scene.BeginConstruction();
        text = &scene.CreateObject("Time").AddComponent<TextLabel>();
        counter = &scene.CreateObject("Counter").AddComponent<TimeCounter>();
        counter->timeText = text;
        counter->onHalfTimeEvent.AddListener([this] { fired += "half "; });
        counter->onEndTimeEvent.AddListener([this] { fired += "end "; });
        scene.EndConstruction();
    }
    // The controller is shared beyond this fixture, so the time is put back to 0 and does not leak
    // into later tests.
    ~TimeCounterTest() override { Game_Controller::Instance().ref_Time = 0; }
};

TEST_F(TimeCounterTest, SixtySecondsFireHalfTimeAtThirtyAndTheEndAtZero) {
    Build(60);
    engine.Frame(29.5f);
    // 30.5 seconds remain: the label drops the fraction, and half-time has not been reached yet.
    EXPECT_EQ(text->text, "00:30");
    EXPECT_EQ(fired, "");
    engine.Frame(0.5f);
    EXPECT_EQ(fired, "half ");
    // The frame overshoots the remaining 30 seconds by 15, yet the time stops at 0.
    engine.Frame(45);
    EXPECT_EQ(text->text, "00:00");
    EXPECT_EQ(fired, "half end ");
    engine.Frame(1);
    EXPECT_EQ(fired, "half end ");
    EXPECT_EQ(counter->CurrentTime(), 0);
}

TEST_F(TimeCounterTest, ZeroSecondsFireBothOnTheFirstFrameHalfTimeFirst) {
    // Half of zero is zero, so both thresholds are met at once and only the order is left to
    // check.
    Build(0);
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(fired, "half end ");
}

}  // namespace
}  // namespace game

/*
 * Checks when coroutine-style routines run, wait and end, using a component that logs each step it
 * reaches. StartRoutine runs a routine up to its first wait, and later frames resume it once that
 * wait is over. The tests therefore step the engine by exact frame counts, 60 to the second, and
 * compare the log. A routine is tied to its component: deactivating or destroying the object ends
 * it for good.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Stepper : public Component {
public:
    std::vector<std::string> steps;

    Routine Scaled() {
        co_await Wait(1.0f);
        steps.push_back("scaled");
    }
    Routine Unscaled() {
        co_await WaitUnscaled(1.0f);
        steps.push_back("unscaled");
    }
    Routine Inner() {
        steps.push_back("inner begins");
        co_await NextFrame();
        steps.push_back("inner ends");
    }
    Routine Outer() {
        steps.push_back("outer begins");
        co_await Inner();
        steps.push_back("outer ends");
    }
    // The flag is captured by reference and read again at each check, so it must outlive the wait.
    Routine Until(bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        steps.push_back("until");
    }
    // Has no end of its own, so it stops only when something outside ends it, and the number of
    // ticks tells how many frames it lived.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            steps.push_back("tick");
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Refers into the engine, which therefore has to be declared first.
    Stepper& stepper = engine.scenes().CreateEmptyScene("Test").CreateObject("S").AddComponent<Stepper>();
};

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileUnscaledOnesGoOn) {
    stepper.StartRoutine(stepper.Scaled());
    stepper.StartRoutine(stepper.Unscaled());
    Time::SetTimeScale(0);
    // 90 frames are 1.5 s of unscaled time, enough for the unscaled wait of 1 s, while the scaled
    // one has not advanced at all.
    engine.RunFrames(90);
    EXPECT_EQ(stepper.steps, std::vector<std::string>{"unscaled"});
    Time::SetTimeScale(1);
    // 59 frames fall just short of a second. Two more make 61, one beyond the exact 60, so
    // rounding in the summed frame times cannot decide the result.
    engine.RunFrames(59);
    EXPECT_EQ(stepper.steps.size(), 1u);
    engine.RunFrames(2);
    EXPECT_EQ(stepper.steps, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndAwaitedRoutinesRunToTheirEnd) {
    stepper.StartRoutine(stepper.Outer());
    EXPECT_EQ(stepper.steps, (std::vector<std::string>{"outer begins", "inner begins"}));
    engine.Frame(1 / 60.0f);
    // The outer routine goes on in the same frame in which the inner one ends; awaiting costs no
    // extra frame.
    EXPECT_EQ(stepper.steps, (std::vector<std::string>{"outer begins", "inner begins", "inner ends", "outer ends"}));
    EXPECT_EQ(engine.LiveRoutineCount(), 0);
}

TEST_F(RoutineTest, ConditionIsCheckedEachFrame) {
    bool ready = false;
    stepper.StartRoutine(stepper.Until(ready));
    engine.RunFrames(3);
    EXPECT_TRUE(stepper.steps.empty());
    ready = true;
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(stepper.steps, std::vector<std::string>{"until"});
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines) {
    stepper.StartRoutine(stepper.Forever());
    engine.RunFrames(2);
    EXPECT_EQ(stepper.steps.size(), 2u);
    stepper.object().SetActive(false);
    engine.RunFrames(3);
    stepper.object().SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(stepper.steps.size(), 2u);  // reactivation does not bring it back

    stepper.StartRoutine(stepper.Forever());
    // Destroyed while a new routine is running, which must end with its owner instead of staying
    // in the engine's count.
    Destroy(stepper.object());
    engine.RunFrames(2);
    EXPECT_EQ(engine.LiveRoutineCount(), 0);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    const RoutineId first = stepper.StartRoutine(stepper.Forever());
    stepper.StartRoutine(stepper.Scaled());
    // Stopped before a frame has run, so it leaves no tick; the 61 frames let the other routine's
    // 1 s wait finish.
    stepper.StopRoutine(first);
    engine.RunFrames(61);
    EXPECT_EQ(stepper.steps, std::vector<std::string>{"scaled"});
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    stepper.object().SetActive(false);
    // An id of 0 means nothing was started, and the routine passed in does not count as live.
    EXPECT_EQ(stepper.StartRoutine(stepper.Forever()), 0u);
    EXPECT_EQ(engine.LiveRoutineCount(), 0);
}

}  // namespace

/*
 * Checks single tweens from start to end: delays, eases, loops, time scale, rounding, rotation,
 * kills, and what callbacks may do in the middle of a step. A test makes tweens through Tweens or
 * the fixture's Linear, steps frames with Advance and compares values worked out by hand, using
 * the returned handles to pause, kill or query. The last test instead runs two equal tweens side
 * by side and compares them with each other.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"

#include <vector>

namespace tweentest {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactlyOnTheEnd) {
    Transform& t = MakeTransform();
    int completed = 0;
    const Tween tween = Tweens::MoveLocal(t, {4, 0, 0}, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completed; });
    t.SetLocalPosition({2, 0, 0});  // moved after the tween was made: this is where it starts
    // These two frames use up the 0.5-second delay exactly, so t still stands where it was put.
    Advance(0.25f, 2);
    ExpectNear(t.localPosition(), {2, 0, 0});
    // A quarter in, OutQuad gives 1 - 0.75 * 0.75 = 0.4375 of the way from 2 to 4, which is 2.875.
    Advance(0.25f);
    ExpectNear(t.localPosition(), {2 + 2 * 0.4375f, 0, 0});  // the default ease, OutQuad, at a quarter
    Advance(0.25f, 3);
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    // A dead handle is harmless.
    tween.SetEase(Ease::InBack).SetDelay(1).Kill(true);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, YoyoOfTwoLoopsReturnsToTheStart) {
    float value = 1;
    int loopEnds = 0, completed = 0;
    Linear(value, 3, 1.0f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++loopEnds; })
        .OnComplete([&] { ++completed; });
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 2);
    // At 1.25 seconds the second loop is a quarter done: 3 - 0.25 * 2 = 2.5. The step callback
    // runs at the end of either loop, the completion callback after the last.
    Advance(0.75f);
    EXPECT_FLOAT_EQ(value, 2.5f);  // on its way back
    EXPECT_EQ(loopEnds, 1);
    Advance(0.75f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(loopEnds, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessRestartLoopsWrapAround) {
    float value = 0;
    const Tween tween = Linear(value, 1, 1.0f).SetLoops(-1);
    // Nine frames make 2.25 seconds: two whole loops and a quarter of the third, hence 0.25.
    Advance(0.25f, 9);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Kill(true);  // completes the loop it is in
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1.0f);
    Linear(unscaled, 1, 1.0f).SetUnscaled();
    // The calls add 1 and 10 so that the sum tells which has run: 10 is the unscaled one alone, 11
    // is both, once each.
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Tweens::DelayedCall(0.5f, [&] { calls += 10; }, true);
    Time::SetTimeScale(0);
    Advance(0.25f, 2);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_EQ(calls, 10);
    Time::SetTimeScale(2);
    // At scale 2 this frame counts as 0.5 scaled seconds, which takes the scaled tween halfway and
    // makes the scaled call due.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, ValueKindsRelativeAndSnapping) {
    int coins = 0;
    std::vector<int> seen;
    Tweens::To([&] { return coins; }, [&](int v) { coins = v; seen.push_back(v); }, 10, 1.0f).SetEase(Ease::Linear);
    Transform& t = MakeTransform();
    t.SetLocalPosition({1, 1, 1});
    // A relative end is an offset from the start: (1, 1, 1) + (0, 2, 0) = (1, 3, 1), so at 0.375
    // of the way y is 1 + 0.75.
    Tweens::MoveLocal(t, {0, 2, 0}, 1.0f).SetRelative().SetEase(Ease::Linear);
    float snapped = 0;
    Linear(snapped, 10, 1.0f).SetSnapping();
    Color color{0, 0, 0, 0};
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0, 1}, 1.0f).SetEase(Ease::Linear);

    Advance(0.375f);
    EXPECT_EQ(coins, 4);  // 3.75 rounds to the nearest whole number
    ExpectNear(t.localPosition(), {1, 1.75f, 1});
    EXPECT_EQ(snapped, 4);
    EXPECT_FLOAT_EQ(color.g, 0.1875f);
    EXPECT_FLOAT_EQ(color.a, 0.375f);
    Advance(0.625f);
    EXPECT_EQ(coins, 10);
    ExpectNear(t.localPosition(), {1, 3, 1});
    EXPECT_EQ(color, (Color{1, 0.5f, 0, 1}));
}

TEST_F(TweenTest, EulerRotationsTurnTheShortWay) {
    Transform& t = MakeTransform();
    t.SetLocalEulerAngles({0, 350, 0});
    Tweens::RotateLocal(t, Vector3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    Transform& spun = MakeTransform();
    // A relative turn keeps its full 270 degrees. The end cannot show this, as 270 and -90 are the
    // same rotation; the halfway check can, because the short way would stand at -45 there and not
    // at 135.
    Tweens::RotateLocal(spun, Vector3(0, 270, 0), 1.0f).SetRelative().SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(Angle(t.localRotation(), IdentityRotation()), 0, 1e-3);  // through 0, not 180
    EXPECT_NEAR(Angle(spun.localRotation(), EulerToQuaternion({0, 135, 0})), 0, 1e-3);
    Advance(0.5f);
    EXPECT_NEAR(Angle(t.localRotation(), EulerToQuaternion({0, 10, 0})), 0, 1e-3);
    EXPECT_NEAR(Angle(spun.localRotation(), EulerToQuaternion({0, 270, 0})), 0, 1e-3);
}

TEST_F(TweenTest, KillByIdOrTargetLeavesTheOthersRunning) {
    float a = 0, b = 0, c = 0, d = 0, linked = 0;
    Linear(a, 1, 1.0f).SetId("focus_1");
    Linear(b, 1, 1.0f).SetId("focus_2");
    Linear(c, 1, 1.0f).SetId(1);  // a number id is not the text "1"
    Transform& t = MakeTransform();
    Linear(d, 1, 1.0f).SetTarget(t);
    Linear(linked, 1, 1.0f).SetLink(t);  // dies with t, but is not on it
    Advance(0.25f);
    EXPECT_EQ(Tweens::Kill("focus_1"), 1);
    EXPECT_EQ(Tweens::Kill("1"), 0);
    EXPECT_EQ(Tweens::Kill(t), 1);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FLOAT_EQ(d, 0.25f);
    EXPECT_FLOAT_EQ(linked, 0.5f);
    // Still running are b, c and linked; a and d are dead already and do not count.
    EXPECT_EQ(Tweens::KillAll(), 3);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithOrWithoutCompletingPauseAndRestart) {
    float kept = 0, completed = 0, paused = 0;
    int completions = 0;
    // Both completion callbacks raise one counter, and the single completion expected below
    // belongs to finish: a plain Kill calls nothing back.
    const Tween keep = Linear(kept, 1, 1.0f).OnComplete([&] { ++completions; });
    const Tween finish = Linear(completed, 1, 1.0f).OnComplete([&] { ++completions; });
    const Tween pause = Linear(paused, 1, 1.0f).SetAutoKill(false);
    Advance(0.25f);
    keep.Kill();
    finish.Kill(true);
    pause.Pause();
    EXPECT_FALSE(pause.IsPlaying());
    Advance(0.25f);
    EXPECT_FLOAT_EQ(kept, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(paused, 0.25f);
    pause.Play();
    Advance(0.75f);
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(pause.IsComplete());  // kept alive without auto-kill
    pause.Restart();
    // Restart writes the start value at once, before another frame runs.
    EXPECT_EQ(paused, 0);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(paused, 0.5f);
}

TEST_F(TweenTest, DestroyedTargetIsKilledWithoutBeingTouched) {
    SceneObject& box = scene.CreateObject("Box");
    // The three tweens are tied to the box in different ways: by the transform they move, by
    // SetTarget and by SetLink. Losing the box must end them all.
    const Tween move = Tweens::MoveLocal(box.transform(), {1, 0, 0}, 1.0f);
    int writes = 0;
    const Tween count = Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1, 1.0f).SetTarget(box);
    const Tween linked = Tweens::To([] { return 0; }, [&](int) { ++writes; }, 100, 1.0f).SetLink(box);
    Advance(0.25f);
    Destroy(box);
    Advance(0.25f);  // the box goes at the end of this frame
    // Counted after the frame in which the box goes, since the tweens may still write during that
    // frame; from the next one on they must not.
    const int writesBefore = writes;
    Advance(0.25f);  // with AddressSanitizer, any write into the freed box fails here
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(count.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(writes, writesBefore);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensMidStep) {
    Transform& t = MakeTransform();
    float other = 0, chained = 0;
    const Tween victim = Linear(other, 1, 1.0f);
    Tweens::Scale(t, 2.0f, 1.0f).SetEase(Ease::Linear);
    // This runs while the system is stepping its tweens, so the kills and the new tween change the
    // very set being stepped.
    Linear(chained, 1, 0.25f).OnComplete([&] {
        victim.Kill();
        Linear(chained, 0, 0.25f);  // takes over the same value from next frame on
        Tweens::Kill(t);
    });
    Advance(0.25f);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(victim.IsActive());
    Advance(0.125f);
    EXPECT_FLOAT_EQ(chained, 0.5f);
    // The victim and the scale tween had taken their step in the frame that killed them, which
    // leaves them a quarter along: 0.25, and 1 + 0.25 = 1.25.
    EXPECT_FLOAT_EQ(other, 0.25f);
    ExpectNear(t.localScale(), Vector3(1.25f));
}

TEST_F(TweenTest, BadInputIsLoggedNotFollowed) {
    LogCapture capture;
    const Tween noSetter = Tweens::To([] { return 1.0f; }, std::function<void(float)>(), 2, 1.0f);
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "A tween needs both a getter and a setter; none made"));
    float value = 0;
    // With its negative duration replaced by 0, the tween finishes in its first frame, so value
    // jumps to 1.
    Linear(value, 1, -3.0f);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "is not a time; using 0"));
    Advance(0.25f);
    EXPECT_EQ(value, 1);
}

// Most frames of a plain tween take a short path; one with an update callback takes the full
// step every frame. Side by side through delays, yoyo loops, a pause, a restart and a time-scale
// change, both must write the same values on every frame.
TEST_F(TweenTest, PlainTweensWriteWhatTheFullStepWrites) {
    struct Case { Ease ease; int loops; LoopType type; float delay; };
    // At 1/64 second a frame, a 0.7-second loop takes 44.8 frames, so loops end inside a frame and
    // both paths must carry the leftover time alike. The OutBack case needs 0.95 seconds plus ten
    // paused frames and ends near frame 70, so its restart at frame 90 meets a finished tween.
    for (auto [ease, loops, type, delay] : {Case{Ease::OutQuad, 3, LoopType::Yoyo, 0.1f},
                                            Case{Ease::InOutSine, -1, LoopType::Restart, 0},
                                            Case{Ease::OutBack, 1, LoopType::Restart, 0.25f}}) {
        float plain = 2, watched = 2;
        int updates = 0;
        auto make = [&](float& value) {
            return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 10.0f, 0.7f)
                .SetEase(ease).SetLoops(loops, type).SetDelay(delay);
        };
        Tween fast = make(plain);
        Tween full = make(watched).OnUpdate([&updates] { ++updates; });
        for (int frame = 0; frame < 200; ++frame) {
            if (frame == 40) { fast.Pause(); full.Pause(); }
            if (frame == 50) { fast.Play(); full.Play(); }
            if (frame == 90) { fast.Restart(); full.Restart(); }
            engine.clock().timeScale = frame < 120 ? 1.0f : 0.5f;
            Advance(1 / 64.0f);
            ASSERT_FLOAT_EQ(plain, watched) << EaseName(ease) << " frame " << frame;
        }
        // Asking a handle settles the short path, so it is asked only at the end.
        EXPECT_EQ(fast.IsActive(), full.IsActive()) << EaseName(ease);
        EXPECT_GT(updates, 0);
        // The tweens hold references to plain, watched and updates, which end with this pass. The
        // endless case would otherwise go on writing to dead variables during the next one.
        Tweens::KillAll();
    }
}

}  // namespace
}  // namespace tweentest

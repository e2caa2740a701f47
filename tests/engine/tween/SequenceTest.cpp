/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline, and how loops, nesting,
 * kills and lost targets act on it. Tests build sequences from floats or transforms, step the
 * engine with the fixture's Advance, and compare values and callback traces at times worked out
 * beforehand. The tweens write through references to floats in the test body, so those must
 * outlast the stepping.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"

#include <string>

namespace tweentest {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendGoesAfterTheLongerOfAJoinedPair) {
    float a = 0, b = 0, c = 0, inserted = 0;
    std::string calls;
    // On the timeline a runs from 0 to 1, b from 0 to 0.5, c from 1 to 2 and the interval from 2
    // to 2.5, where "end" is due. Insert and InsertCallback take absolute times, so inserted runs
    // from 0.25 to 0.75 and "mid" falls at 1.25 although it is chained last.
    const TweenSequence seq = Tweens::Sequence()
                                  .Append(Linear(a, 1, 1.0f))
                                  .Join(Linear(b, 1, 0.5f))
                                  .Append(Linear(c, 1, 1.0f))
                                  .AppendInterval(0.5f)
                                  .AppendCallback([&] { calls += "end "; })
                                  .Insert(0.25f, Linear(inserted, 1, 0.5f))
                                  .InsertCallback(1.25f, [&] { calls += "mid "; });
    seq.OnComplete([&] { calls += "done"; });
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    EXPECT_FLOAT_EQ(inserted, 0.5f);
    Advance(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 0);  // starts when a, the longer of the pair, ends
    Advance(0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(calls, "mid ");
    Advance(0.5f);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(seq.IsActive());  // the interval runs on
    Advance(0.5f);
    EXPECT_EQ(calls, "mid end done");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KilledHalfwayStopsWhereItStandsWithoutCompleting) {
    Transform& t = MakeTransform();
    bool completed = false;
    const Tween first =
        Tweens::MoveLocal(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    const TweenSequence seq = Tweens::Sequence().Append(first).Append(Tweens::MoveLocal(t, {1, 1, 0}, 1.0f));
    seq.OnComplete([&] { completed = true; });
    Advance(0.5f);
    seq.Kill();
    // Two more seconds carry the clock to 2.5, past the sequence's length of 2, so a tween that
    // survived the kill would have moved t or called back by then.
    Advance(0.5f, 4);
    ExpectNear(t.localPosition(), {0.5f, 0, 0});
    EXPECT_FALSE(completed);
    EXPECT_FALSE(first.IsActive());  // killing a sequence kills what it holds
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, WholeSequenceLoopsRestartingOrBackAndForth) {
    struct Case { LoopType type; float inSecondLoop; };
    for (auto [type, inSecondLoop] : {Case{LoopType::Restart, 0.5f}, Case{LoopType::Yoyo, 1.5f}}) {
        float value = 0;
        int starts = 0;
        const TweenSequence seq = Tweens::Sequence()
                                      .AppendCallback([&] { ++starts; })
                                      .Append(Linear(value, 1, 0.5f))
                                      .Append(Linear(value, 2, 0.5f))
                                      .SetLoops(2, type);
        // A loop lasts 1 second, so 1.25 seconds is a quarter into the second one. Restarting, the
        // first tween is halfway from 0 to 1, at 0.5; going back, the second tween is halfway from
        // 2 to 1, at 1.5.
        Advance(0.25f, 5);
        EXPECT_FLOAT_EQ(value, inSecondLoop);
        Advance(0.25f, 3);
        EXPECT_EQ(value, type == LoopType::Restart ? 2 : 0);
        // A restart passes the start again; a yoyo passes it going backwards only.
        EXPECT_EQ(starts, type == LoopType::Restart ? 2 : 1);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(SequenceTest, InstantStepsReplayInEveryLoop) {
    float value = 0;
    int jumps = 0;
    Tweens::Sequence()
        .Append(Linear(value, 1, 0.5f))
        .Append(Linear(value, 5, 0).OnComplete([&] { ++jumps; }))
        .AppendInterval(0.5f)
        .SetLoops(2);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // This frame runs from 0.25 to 0.75 and steps right over the zero-length tween at 0.5, which
    // must still write its 5.
    Advance(0.5f);
    EXPECT_EQ(value, 5);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);  // the second loop starts over, before the jump
    Advance(0.5f);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(jumps, 2);
}

TEST_F(SequenceTest, SquashAndReleaseEndsAtRestAfterAKillByTarget) {
    Transform& button = MakeTransform();
    auto squash = [&] {
        // Killing by target reaches tweens held in a sequence and ends the sequence with them;
        // otherwise two squashes would write the same scale.
        Tweens::Kill(button);
        Tweens::Sequence()
            .Append(Tweens::Scale(button, 0.9f, 0.25f))
            .Append(Tweens::Scale(button, 1.0f, 0.25f).SetEase(Ease::OutBack));
    };
    squash();
    Advance(0.125f);
    const float halfway = button.localScale().x;
    EXPECT_LT(halfway, 1.0f);
    squash();  // pressed again: the first squash dies, the second starts from here
    // A sequence counts as one: the two scale tweens it holds are not counted beside it.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(button.localScale().x, 0.9f);
    Advance(0.25f);
    EXPECT_EQ(button.localScale(), Vector3(1));
}

TEST_F(SequenceTest, NestedSequencesLoopingTweensAndALostTargetInside) {
    Transform& lost = MakeTransform("Lost");
    float value = 0, pulse = 0;
    bool innerDone = false, outerDone = false;
    const TweenSequence inner = Tweens::Sequence().Append(Linear(value, 1, 0.5f)).Append(Linear(value, 2, 0.5f));
    inner.OnComplete([&] { innerDone = true; });
    // The joined parts start together at 0. The move and inner last 1 second and the pulse 0.5, so
    // the interval runs from 1 to 1.25. Losing the move's target must not shorten this: outer
    // still completes at 1.25.
    const TweenSequence outer =
        Tweens::Sequence()
            .Append(Tweens::MoveLocal(lost, {5, 0, 0}, 1.0f))
            .Join(inner)
            .Join(Linear(pulse, 1, 0.25f).SetLoops(2, LoopType::Yoyo))
            .AppendInterval(0.25f);
    outer.OnComplete([&] { outerDone = true; });
    Advance(0.25f);
    EXPECT_EQ(pulse, 1);
    Destroy(lost.object());
    Advance(0.25f, 2);  // gone after the first of these frames; never written again
    EXPECT_FLOAT_EQ(value, 1.5f);
    EXPECT_EQ(pulse, 0);  // up and back down
    Advance(0.25f);
    EXPECT_TRUE(innerDone);
    EXPECT_FALSE(outerDone);
    Advance(0.25f);
    EXPECT_TRUE(outerDone);
    EXPECT_EQ(value, 2);
}

TEST_F(SequenceTest, RefusesWhatCannotJoinItsTimeline) {
    LogCapture capture;
    float value = 0;
    const Tween running = Linear(value, 1, 1.0f);
    const TweenSequence started = Tweens::Sequence().AppendInterval(1);
    // This frame starts both running and started, which is what makes the next two additions fail.
    Advance(0.25f);
    Tweens::Sequence().Append(running);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "a tween that has started, or already belongs"));
    started.Append(Linear(value, 0, 1.0f));
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "nothing can be added once it has started"));
    // No frame has run since it was made, so the append takes it; the delay is then refused
    // because it belongs to a sequence, not because it has started.
    const Tween inside = Linear(value, 2, 1.0f);
    Tweens::Sequence().Append(inside);
    inside.SetDelay(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Tween delay ignored: the tween already belongs to a sequence"));
}

}  // namespace
}  // namespace tweentest

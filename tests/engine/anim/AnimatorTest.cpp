/*
 * Runs animators on controllers built in memory and compares the current state and the moved
 * transforms with values worked out from the keys and waves. The fixture supplies an engine, a
 * scene and an NPC controller, whose channels move a child object; the dialog tests build their
 * own controllers, which move the animator's own object. Parameters switch states when frames run,
 * while Play sets the first pose at once. Frame counts stand for time at 60 frames a second.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace engine;

namespace {

// Builds a keyed channel and leaves amplitude and frequency at their defaults. With the default
// empty path the channel moves the animator's own object, as the dialog controllers rely on.
MotionChannel Keys(MotionProperty property, std::vector<Keyframe> keys, std::string path = "") {
    MotionChannel channel;
    channel.path = std::move(path);
    channel.property = property;
    channel.keys = std::move(keys);
    return channel;
}

// Builds a channel without keys that swings around the rest pose, so the amplitude is an offset
// and not an absolute value.
MotionChannel Wave(MotionProperty property, Vector3 amplitude, float frequency, std::string path) {
    MotionChannel channel;
    channel.path = std::move(path);
    channel.property = property;
    channel.amplitude = amplitude;
    channel.frequency = frequency;
    return channel;
}

AnimatorTransition When(std::string from, std::string to, std::string parameter, AnimatorConditionMode mode) {
    return {std::move(from), std::move(to), {{std::move(parameter), mode, 0}}};
}

// An NPC's controller: it idles with a sway of its model and bobs it while walking; "Wave" is a
// trigger into a one-second state that returns to idle at its end.
std::unique_ptr<AnimatorController> NpcController() {
    auto controller = std::make_unique<AnimatorController>();
    controller->parameters = {{"Walk", AnimatorParameterType::Bool}, {"Wave", AnimatorParameterType::Trigger}};
    controller->states = {
        {"Idle", {Wave(MotionProperty::Rotation, {0, 0, 2}, 0.5f, "Model")}, 1, true},
        {"Walk", {Wave(MotionProperty::Position, {0, 0.05f, 0}, 2, "Model")}, 1, true},
        {"Waving", {Keys(MotionProperty::Scale, {{0, {1, 1, 1}}, {1, {1, 2, 1}}}, "Model")}},
    };
    // This transition carries no condition; the exit time alone lets it fire, once the state has
    // played through.
    AnimatorTransition backToIdle{"Waving", "Idle"};
    backToIdle.hasExitTime = true;
    // In each call the third argument is the parameter, which for "Walk" shares its name with a
    // state. The empty source of the "Waving" transition ties it to no single state, yet it does
    // not fire again while "Waving" is current.
    controller->transitions = {When("Idle", "Walk", "Walk", AnimatorConditionMode::If),
                               When("Walk", "Idle", "Walk", AnimatorConditionMode::IfNot),
                               When("", "Waving", "Wave", AnimatorConditionMode::If), backToIdle};
    return controller;
}

// A dialog's controller: "Forward" pops it in, "Backward" shrinks it away.
std::unique_ptr<AnimatorController> DialogController(MotionProperty property, Vector3 hidden, Vector3 shown) {
    auto controller = std::make_unique<AnimatorController>();
    // There are no parameters or transitions here, so only Play changes the state. Both states use
    // the same two poses in opposite order over 0.3 s.
    controller->states = {{"Forward", {Keys(property, {{0, hidden}, {0.3f, shown}})}},
                          {"Backward", {Keys(property, {{0, shown}, {0.3f, hidden}})}}};
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    Animator& MakeNpc() {
        SceneObject& npc = scene.CreateObject("Npc");
        SceneObject& model = scene.CreateObject("Model", &npc.transform());
        // A rest height other than zero shows whether the bob is added to the rest pose or
        // replaces it.
        model.transform().SetLocalPosition({0, 1, 0});
        Animator& animator = npc.AddComponent<Animator>();
        animator.runtimeAnimatorController = controller.get();
        return animator;
    }
    Transform& ModelOf(Animator& animator) { return *animator.transform().Find("Model"); }

    // Members are initialised in this order, and the scene reference needs the engine to exist
    // first.
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Anim");
    std::unique_ptr<AnimatorController> controller = NpcController();
};

}  // namespace

TEST_F(AnimatorTest, BoolParametersSwitchBetweenBobAndSwayAroundTheRestPose) {
    Animator& animator = MakeNpc();
    Transform& model = ModelOf(animator);
    // The controller names no default state, and the animator starts in "Idle", the first one
    // listed.
    engine.RunFrames(2);
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.SetBool("Walk", true);
    // Both start values lie outside the model's range, so the first frame replaces them. The 60
    // frames last 1 s, long enough at frequency 2 for the bob to reach both extremes, 1 - 0.05 and
    // 1 + 0.05.
    float lowest = 10, highest = -10;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(Engine::kHeadlessFrameTime);
        lowest = std::min(lowest, model.localPosition().y);
        highest = std::max(highest, model.localPosition().y);
    }
    EXPECT_EQ(animator.currentState(), "Walk");
    EXPECT_NEAR(lowest, 0.95f, 0.01f);
    EXPECT_NEAR(highest, 1.05f, 0.01f);

    animator.SetBool("Walk", false);
    engine.RunFrames(20);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(model.localPosition(), Vector3(0, 1, 0)) << "the bob must not leave an offset behind";
    // DeltaAngle gives the signed shortest turn, so an angle read as 359 counts as -1. The upper
    // bound is the sway's amplitude of 2 degrees plus room for rounding.
    EXPECT_GT(std::abs(DeltaAngle(0, model.localEulerAngles().z)), 0.1f);
    EXPECT_LE(std::abs(DeltaAngle(0, model.localEulerAngles().z)), 2.001f);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesIt) {
    Animator& animator = MakeNpc();
    engine.RunFrames(2);
    animator.SetTrigger("Wave");
    EXPECT_TRUE(animator.GetBool("Wave"));
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(animator.currentState(), "Waving");
    EXPECT_FALSE(animator.GetBool("Wave")) << "the transition consumed it";

    // Set again while waving: no transition out of "Waving" uses it, so it waits.
    animator.SetTrigger("Wave");
    engine.RunFrames(30);
    EXPECT_TRUE(animator.GetBool("Wave"));
    // Left set, the trigger would start "Waving" again after the return to idle, and the state
    // check at the end would fail.
    animator.ResetTrigger("Wave");
    EXPECT_FALSE(animator.GetBool("Wave"));

    // The exit time takes it back to idle once its second is over, and the model to rest.
    engine.RunFrames(40);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(ModelOf(animator).localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimatorTest, PlayStartsAStateAndHoldsItsLastPose) {
    auto dialog = DialogController(MotionProperty::Scale, {0, 0, 0}, {1, 1, 1});
    SceneObject& panel = scene.CreateObject("Dialog");
    Animator& animator = panel.AddComponent<Animator>();
    animator.runtimeAnimatorController = dialog.get();

    animator.Play("Forward");
    EXPECT_EQ(panel.transform().localScale(), Vector3(0, 0, 0)) << "shown from its first pose at once";
    // Nine frames are 0.15 s, half of the 0.3 s between the keys, hence 0.5. One frame moves the
    // scale by about 0.056, so the tolerance allows for being one frame off.
    engine.RunFrames(9);
    EXPECT_NEAR(panel.transform().localScale().x, 0.5f, 0.06f);
    engine.RunFrames(30);
    EXPECT_EQ(panel.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_GE(animator.normalizedTime(), 1);

    animator.Play("Backward");
    engine.RunFrames(9);
    // Disabling halfway through the shrink makes a pose that belongs to neither key, so a jump to
    // either end would show.
    animator.SetEnabled(false);
    const Vector3 held = panel.transform().localScale();
    engine.RunFrames(30);
    EXPECT_EQ(panel.transform().localScale(), held) << "a disabled animator leaves the pose alone";
    EXPECT_NEAR(held.x, 0.5f, 0.06f);

    // The capture begins here, so the two warnings come from these three calls alone. An unknown
    // state name leaves the current state as it was.
    LogCapture capture;
    animator.Play("Sideways");
    animator.Play("Sideways");
    animator.SetBool("Missing", true);
    EXPECT_EQ(animator.currentState(), "Backward");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

TEST_F(AnimatorTest, SwappedControllerStartsOverFromTheRestPose) {
    auto popIn = DialogController(MotionProperty::Scale, {0, 0, 0}, {1, 1, 1});
    auto slideIn = DialogController(MotionProperty::Position, {0, -500, 0}, {0, 0, 0});
    SceneObject& panel = scene.CreateObject("Dialog");
    Animator& animator = panel.AddComponent<Animator>();
    animator.runtimeAnimatorController = popIn.get();
    animator.Play("Forward");
    // Stopping after 5 of 18 frames leaves the scale partly grown when the controller is swapped.
    engine.RunFrames(5);

    animator.runtimeAnimatorController = slideIn.get();
    animator.Play("Forward");
    // The new controller has no scale channel, so a scale of 1 can only come from restoring the
    // rest pose.
    EXPECT_EQ(panel.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(panel.transform().localPosition(), Vector3(0, -500, 0));
    engine.RunFrames(30);
    EXPECT_EQ(panel.transform().localPosition(), Vector3(0, 0, 0));
}

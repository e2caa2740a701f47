/*
 * Runs the small event components against a scene stepped frame by frame and checks what fired and
 * when. Listeners made by Record append to one shared list in call order, so a single comparison
 * covers order, timing and number of calls. Settings a component reads early go into the
 * preference store before the component is added, and warnings are checked through a log capture.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "game/core/PrefKeys.h"
#include "game/core/events/AssignModifyTransform.h"
#include "game/core/events/ButtonController.h"
#include "game/core/events/DelayEventSystem.h"
#include "game/core/events/GameEventListenerWithDelay.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace game {
namespace {

class EventHelpersTest : public ::test::EngineFixture {
protected:
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    std::vector<std::string> fired;

    std::function<void()> Record(std::string what) {
        // The text is copied into the listener, while the frame number is read when the listener
        // runs, so "A@60" tells when A fired and not when it was added.
        return [this, what] { fired.push_back(fmt::format("{}@{}", what, Time::frameCount())); };
    }
};

TEST_F(EventHelpersTest, DelayedChainAddsTheDelaysUp) {
    auto& chain = scene.CreateObject("Chain").AddComponent<DelayEventSystem>();
    chain.delayedEvents.resize(3);
    const char* names[] = {"A", "B", "C"};
    const float delays[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        chain.delayedEvents[i].delay = delays[i];
        chain.delayedEvents[i].unityEvent.AddListener(Record(names[i]));
    }
    chain.StartDelayEvent();
    // The last event is due at frame 180; the 20 frames after it would show an event that fired
    // twice.
    engine.RunFrames(200);
    // 60 frames a second: A at 1 s, B right with it, C 2 s later.
    EXPECT_EQ(fired, (std::vector<std::string>{"A@60", "B@60", "C@180"}));
}

TEST_F(EventHelpersTest, EachRaiseStartsItsOwnDelayedResponse) {
    GameEvent event;
    auto& listener = scene.CreateObject("Listener").AddComponent<GameEventListenerWithDelay>();
    listener.Event = &event;
    // Event is assigned only after AddComponent, so the listener is switched off and on to go
    // through enabling with its event in place.
    listener.SetEnabled(false);
    listener.SetEnabled(true);  // registers on enable
    listener.Response.AddListener(Record("now"));
    listener.delayResponse.AddListener(Record("later"));
    event.Raise();
    engine.RunFrames(10);
    // The second raise comes while the first response still waits. Both must arrive, 60 frames
    // after their own raise: 0 + 60 and 10 + 60.
    event.Raise();
    engine.RunFrames(70);
    EXPECT_EQ(fired, (std::vector<std::string>{"now@0", "now@10", "later@60", "later@70"}));
    listener.SetEnabled(false);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(EventHelpersTest, AssignPutsTheTargetAboveTheSource) {
    auto& assign = scene.CreateObject("Assign").AddComponent<AssignModifyTransform>();
    LogCapture capture;
    // With neither object assigned the call must only warn, so it runs before the two are set.
    assign.AssignTransform();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SourceObject or TargetObject is not assigned!"));
    SceneObject& source = scene.CreateObject("Source");
    source.transform().SetPosition({2, 0, 3});
    assign.sourceObject = source;
    assign.targetObject = scene.CreateObject("Target");
    assign.AssignTransform();
    EXPECT_EQ(assign.targetObject->transform().position(), Vector3(2, 1, 3));
}

TEST_F(EventHelpersTest, ButtonControllerFiresTheSelectedLevelsActionOnly) {
    struct Case { int selectedLevel; std::vector<std::string> expected; };
    // Three actions exist, at indexes 0 to 2, so level 5 must fire nothing at all.
    for (const Case& c : {Case{1, {"action1@0"}}, Case{5, {}}}) {
        fired.clear();
        store->SetInt(keys::LevelListSelectedLevel, c.selectedLevel);
        // A controller reading this key instead would fire action0 and fail both cases.
        store->SetInt(keys::SelectedLevel, 0);  // the session's key is another value
        LogCapture capture;
        auto& controller = scene.CreateObject("Levels").AddComponent<ButtonController>();
        controller.onClickActions.resize(3);
        for (int i = 0; i < 3; ++i) controller.onClickActions[i].AddListener(Record(fmt::format("action{}", i)));
        EXPECT_TRUE(capture.Contains(LogLevel::Info, fmt::format("Action Index{}", c.selectedLevel)));
        controller.OnButtonClick();
        EXPECT_EQ(fired, c.expected) << c.selectedLevel;
    }
}

}  // namespace
}  // namespace game

#pragma once
// Plays one of several cut-scene timelines at a time, with a skip button. The skip button starts
// hidden; the timeline itself shows it while it plays (scene data).
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class PlayableDirector;
}  // namespace engine

namespace game {

class TimeLineManager final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::PlayableDirector>> timelines;
    engine::Ref<engine::Button> skipButton;

    void StartTimeline(int timelineIndex);
    void StopAllTimelines();
    void SkipTimeline();

    void OnCreate() override;
    void Start() override;

    int CurrentTimelineIndex() const { return currentTimelineIndex; }

    static void Reflect();

private:
    void OnTimelineStopped(engine::PlayableDirector& director);
    void HideSkipButton();

    // Our listener on each timeline we subscribed to, by index.
    std::vector<engine::ListenerId> subscriptions;

    // Runtime: -1 until one was started.
    int currentTimelineIndex = -1;
};

}  // namespace game

/*
 * Starting a timeline first stops each one in the list that is playing, then subscribes to the new
 * director's stopped event and plays it. When that director reports that it has stopped, the
 * listener is removed, whatever else still plays is stopped and the skip button is hidden.
 * subscriptions runs parallel to timelines, and an id of 0 means no listener.
 */
#include "game/ui/TimeLineManager.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "game/core/Game_Controller.h"

namespace game {

void TimeLineManager::OnCreate() { Game_Controller::Instance().timeLineManager = this; }

void TimeLineManager::Start() { HideSkipButton(); }

void TimeLineManager::HideSkipButton() {
    if (skipButton) skipButton->object().SetActive(false);
}

void TimeLineManager::StartTimeline(int timelineIndex) {
    if (timelineIndex < 0 || timelineIndex >= static_cast<int>(timelines.size())) {
        engine::Log::Error("Invalid timeline index!");
        return;
    }
    StopAllTimelines();
    currentTimelineIndex = timelineIndex;
    engine::PlayableDirector* director = timelines[timelineIndex].get();
    if (!director) return;
    // Adds a 0 for each slot that has none yet; ids already held keep their place.
    subscriptions.resize(timelines.size(), 0);
    // The listener holds a Ref and tests it, so a notice that comes after the manager is gone does
    // nothing.
    const engine::Ref<TimeLineManager> self(this);
    subscriptions[timelineIndex] = director->stopped.AddListener([self](engine::PlayableDirector& stopped) {
        if (self) self->OnTimelineStopped(stopped);
    });
    director->Play();
}

void TimeLineManager::StopAllTimelines() {
    for (std::size_t i = 0; i < timelines.size(); ++i) {
        engine::PlayableDirector* director = timelines[i].get();
        if (!director || !director->isPlaying()) continue;
        if (i < subscriptions.size() && subscriptions[i] != 0) {
            // The listener goes before Stop, so this stop does not come back through
            // OnTimelineStopped and enter StopAllTimelines again.
            director->stopped.RemoveListener(subscriptions[i]);
            subscriptions[i] = 0;
        }
        director->Stop();
    }
    HideSkipButton();
}

void TimeLineManager::SkipTimeline() {
    if (currentTimelineIndex < 0 || currentTimelineIndex >= static_cast<int>(timelines.size())) return;
    // The listener stays attached here, so a stopped notice raised by Stop still reaches
    // OnTimelineStopped for the cleanup.
    if (engine::PlayableDirector* director = timelines[currentTimelineIndex].get()) director->Stop();
    HideSkipButton();
}

// Only the current timeline's end counts; another one's stopped notice is ignored.
void TimeLineManager::OnTimelineStopped(engine::PlayableDirector& director) {
    if (currentTimelineIndex < 0 || timelines[currentTimelineIndex].get() != &director) return;
    director.stopped.RemoveListener(subscriptions[currentTimelineIndex]);
    subscriptions[currentTimelineIndex] = 0;
    StopAllTimelines();
}

void TimeLineManager::Reflect() {
    engine::Reflect<TimeLineManager>("TimeLineManager")
        .Field("timelines", &TimeLineManager::timelines)
        .Field("skipButton", &TimeLineManager::skipButton)
        .Method("StartTimeline", &TimeLineManager::StartTimeline)
        .Method("StopAllTimelines", &TimeLineManager::StopAllTimelines)
        .Method("SkipTimeline", &TimeLineManager::SkipTimeline);
}

}  // namespace game

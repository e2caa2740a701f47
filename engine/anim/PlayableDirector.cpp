/*
 * Plays a timeline once over the scene objects bound to its tracks. Play() binds each track and
 * shows time 0, Update() advances and evaluates, and Stop() restores the active flags and then
 * tells listeners. The asset and tracks taken at Play() serve the whole run, so assigning another
 * playableAsset takes effect at the next Play().
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

float PlayableDirector::duration() const {
    const TimelineAsset* timeline = playableAsset.get();
    return timeline ? timeline->duration() : 0.0f;
}

void PlayableDirector::Play() {
    if (playing) return;
    TimelineAsset* timeline = playableAsset.get();
    if (!timeline) {
        Log::Warning("PlayableDirector on '{}' has no timeline to play", name());
        return;
    }
    asset = timeline;
    tracks.clear();
    for (size_t i = 0; i < timeline->tracks.size(); ++i) {
        const TimelineTrack& track = timeline->tracks[i];
        // Added even when nothing is bound, so tracks keeps the same indices as the timeline's
        // list.
        BoundTrack& bound = tracks.emplace_back();
        if (i < bindings.size()) bound.object = bindings[i];
        SceneObject* target = bound.object.get();
        if (!target) {
            Log::Warning("PlayableDirector on '{}': track '{}' has no object bound", name(), track.name);
            continue;
        }
        bound.wasActive = target->activeSelf();
        for (const MotionChannel& channel : track.motion) bound.motion.push_back(MotionTarget::Bind(target->transform(), channel));
    }
    playTime = 0;
    // Set before the first evaluation, because Evaluate() gives up once playing is false.
    playing = true;
    Evaluate(0);
}

void PlayableDirector::Stop() {
    if (!playing) return;
    // Cleared first, so a Stop() caused by the SetActive calls below returns at once. Only active
    // flags are put back; moved transforms keep their last pose.
    playing = false;
    const TimelineAsset* timeline = asset.get();
    for (size_t i = 0; timeline && i < tracks.size(); ++i)
        if (SceneObject* target = tracks[i].object.get(); target && !timeline->tracks[i].active.empty())
            target->SetActive(tracks[i].wasActive);
    tracks.clear();
    asset.Reset();
    playTime = 0;
    // Comes last, when the run is fully cleared, so a listener may call Play() again.
    stopped.Invoke(*this);
}

void PlayableDirector::Evaluate(float at) {
    const TimelineAsset* timeline = asset.get();
    if (!timeline) return;
    for (size_t i = 0; i < tracks.size(); ++i) {
        SceneObject* target = tracks[i].object.get();
        if (!target) continue;
        const TimelineTrack& track = timeline->tracks[i];
        if (!track.active.empty()) {
            // The end is exclusive: with ranges 0 to 1 and 1 to 2, time 1 belongs to the second
            // alone.
            const bool inside = std::any_of(track.active.begin(), track.active.end(),
                                            [at](const TimeRange& range) { return at >= range.start && at < range.end; });
            if (target->activeSelf() != inside) target->SetActive(inside);
            // Switching off the director's own object stops it.
            if (!playing) return;
        }
        for (size_t c = 0; c < track.motion.size(); ++c) {
            const MotionTarget& moved = tracks[i].motion[c];
            moved.Write(track.motion[c].Evaluate(at, moved.rest));
        }
    }
}

void PlayableDirector::OnEnable() { playPending = playOnAwake; }

void PlayableDirector::Update() {
    if (playPending) {
        playPending = false;
        Play();
    }
    if (!playing) return;
    // The asset went away under it: nothing more to play.
    if (!asset) {
        Stop();
        return;
    }
    // Also runs in the frame that started playback, so a timeline played on awake moves past 0 in
    // its first update.
    playTime += Time::deltaTime();
    const float length = asset->duration();
    if (playTime < length) {
        Evaluate(playTime);
        return;
    }
    // The last frame shows the end pose; the activity ranges are over by then.
    Evaluate(length);
    // Harmless if the evaluation above already stopped the director, since Stop() then returns
    // early.
    Stop();
}

void PlayableDirector::OnDisable() { Stop(); }

}  // namespace engine

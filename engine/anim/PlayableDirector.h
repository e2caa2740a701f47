#pragma once
// Plays a TimelineAsset in scaled game time: each frame its tracks set their bound objects'
// activity and pose for the current time. When it reaches the end, or is stopped early (also by
// being disabled), it stops, gives activation targets their own activity back and tells
// `stopped` once. Transforms keep the pose they were left in.
#include "engine/anim/MotionChannel.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class SceneObject;

enum class PlayState { Stopped, Playing };

class PlayableDirector final : public Component {
public:
    // Set in the scene.
    Ref<TimelineAsset> playableAsset;
    std::vector<Ref<SceneObject>> bindings;  // bindings[i] is what track i drives
    bool playOnAwake = false;                // play each time it is enabled

    // Told once per play, when it ends or is stopped.
    EventSlot<PlayableDirector&> stopped;

    // From the start; does nothing while already playing.
    void Play();
    void Stop();
    PlayState state() const { return playing ? PlayState::Playing : PlayState::Stopped; }
    bool isPlaying() const { return playing; }
    // Seconds, of the asset set now.
    float duration() const;
    float time() const { return playTime; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct BoundTrack {
        Ref<SceneObject> object;
        bool wasActive = true;
        std::vector<MotionTarget> motion;  // one per channel of the track
    };
    void Evaluate(float at);

    Ref<TimelineAsset> asset;  // the one playing, even if playableAsset changes meanwhile
    std::vector<BoundTrack> tracks;
    float playTime = 0;
    bool playing = false;
    bool playPending = false;
};

}  // namespace engine

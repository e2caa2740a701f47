#pragma once
// Plays clips from a scene object: one main clip (Play, Stop, loop) and any number of
// overlapping one-shots. Disabling the source, or its object, stops everything it plays.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class AudioSource final : public Component {
public:
    // Set in the scene.
    Ref<AudioClip> clip;
    bool playOnAwake = false;
    bool loop = false;
    float volume = 1;  // 0..1
    bool mute = false;

    ~AudioSource() override;

    // Starts the clip from its beginning (again, when it plays already). A disabled source stays silent.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Plays `shot` over whatever plays, at volume times `volumeScale`.
    void PlayOneShot(const AudioClip* shot, float volumeScale = 1);
    // The clip or a one-shot is sounding (paused output counts as sounding).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    // Applies volume and mute changes to what plays.
    void Update() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float EffectiveVolume() const;

    VoiceId mainVoice = 0;
    std::vector<OneShot> oneShots;
    float appliedVolume = -1;
};

}  // namespace engine

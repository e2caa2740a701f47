#pragma once
// No output: each voice lasts its clip's length in unscaled engine time (held while paused), so
// headless runs see sounds start and end as they would with a speaker.
#include "engine/audio/AudioDevice.h"

#include <unordered_map>

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId, float) override {}
    void SetPaused(bool paused) override;

private:
    struct Voice {
        double startedAt;  // in audible time
        double length;
        bool loop;
    };
    // Seconds of unscaled time during which output was not paused.
    double AudibleTime() const;

    std::unordered_map<VoiceId, Voice> voices;
    bool paused = false;
    double pausedSince = 0;
    double pausedTotal = 0;
};

}  // namespace engine

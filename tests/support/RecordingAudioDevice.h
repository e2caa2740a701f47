#pragma once
// The null audio device's bookkeeping, plus the name of every clip started, so a test can tell
// which cues played.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

class RecordingAudioDevice final : public engine::AudioDevice {
public:
    explicit RecordingAudioDevice(std::vector<std::string>& journal) : played(journal) {}
    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override {
        played.push_back(clip.name);
        return inner.Play(clip, volume, loop);
    }
    void Stop(engine::VoiceId voice) override { inner.Stop(voice); }
    bool IsPlaying(engine::VoiceId voice) const override { return inner.IsPlaying(voice); }
    void SetVolume(engine::VoiceId voice, float volume) override { inner.SetVolume(voice, volume); }
    void SetPaused(bool paused) override { inner.SetPaused(paused); }

private:
    std::vector<std::string>& played;
    engine::NullAudioDevice inner;
};

}  // namespace test

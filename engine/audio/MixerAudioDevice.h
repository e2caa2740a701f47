#pragma once
// Sound through SDL_mixer. Opening it opens an audio device; with SDL_AUDIODRIVER=dummy the real
// mixer runs without one, in real time, which is how tests exercise this path.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kChannels = 48;

    // nullptr, with a warning line, when no audio device can be opened (the game plays on silent).
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;

private:
    // A clip converted to the device's format, owned here: a clip destroyed while it sounds
    // plays to its end. Dropped once the clip is gone and no channel reads it.
    struct Converted {
        Ref<const AudioClip> clip;
        std::vector<unsigned char> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioDevice(int frequency, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;
    void DropDeadClips();

    int frequency;
    unsigned short format;
    int outputChannels;
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> converted;
    std::array<Channel, kChannels> channels{};
    bool paused = false;
    bool warnedFull = false;
};

}  // namespace engine

#pragma once
// Where sources send their sounds: SDL_mixer on a real (or SDL's dummy) driver, or a null device
// for headless runs that keeps the same playing/stopped bookkeeping without any output.
#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <memory>

namespace engine {

// One playing sound; 0 is none.
using VoiceId = std::uint64_t;

// The installed device (AudioDevice::Scope) is the one sources play through; with none, a null
// device.
class AudioDevice : public Service<AudioDevice> {
public:
    virtual ~AudioDevice() = default;
    static std::unique_ptr<AudioDevice> MakeFallback();

    // Starts at once (or paused, while output is paused). 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // True until the sound ends or is stopped; a paused sound is still playing.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Holds every sound where it is, and starts new ones held.
    virtual void SetPaused(bool paused) = 0;

protected:
    // Unique across devices, so a source's voice from a replaced device never names a new sound.
    static VoiceId NextVoice() {
        static VoiceId last = 0;
        return ++last;
    }
};

}  // namespace engine

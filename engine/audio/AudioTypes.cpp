/*
 * Ties clip file endings to AudioClip::Load and gives reflection the names of the audio
 * components' settings and calls. RegisterAudioTypes does all of it in one pass.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"

namespace engine {

void RegisterAudioTypes() {
    Resources::RegisterFileKind<AudioClip>({".wav", ".sound.json"},
                                           [](const std::filesystem::path& file) { return AudioClip::Load(file); });
    Reflect<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    // Registered without fields or methods: its pause is static, not a setting of one listener.
    Reflect<AudioListener>("AudioListener");
}

}  // namespace engine

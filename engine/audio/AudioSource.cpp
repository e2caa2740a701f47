/*
 * Starts, tracks and stops voices on the shared audio device for one scene object. Play replaces
 * the main voice, while PlayOneShot adds voices beside it, each remembered with its own scale.
 * Update pushes a volume to the device only when it differs from the last one applied.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() { Stop(); }

float AudioSource::EffectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    AudioDevice& device = Audio::Device();
    device.Stop(mainVoice);
    appliedVolume = EffectiveVolume();
    mainVoice = clip ? device.Play(*clip, appliedVolume, loop) : 0;
}

void AudioSource::Stop() {
    AudioDevice& device = Audio::Device();
    device.Stop(mainVoice);
    mainVoice = 0;
    for (const OneShot& shot : oneShots) device.Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
    if (!isActiveAndEnabled() || !shot) return;
    AudioDevice& device = Audio::Device();
    // Finished one-shots are forgotten here, so the list does not grow with every sound played.
    std::erase_if(oneShots, [&](const OneShot& s) { return !device.IsPlaying(s.voice); });
    float scale = std::max(volumeScale, 0.0f);
    // A voice of 0 means nothing started, so there is nothing to track.
    if (VoiceId voice = device.Play(*shot, EffectiveVolume() * scale, false)) oneShots.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = Audio::Device();
    return device.IsPlaying(mainVoice) ||
           std::any_of(oneShots.begin(), oneShots.end(), [&](const OneShot& s) { return device.IsPlaying(s.voice); });
}

void AudioSource::OnEnable() {
    // Runs on every enable, not just the first, so re-enabling starts the clip again.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    float effective = EffectiveVolume();
    if (effective == appliedVolume) return;
    appliedVolume = effective;
    AudioDevice& device = Audio::Device();
    device.SetVolume(mainVoice, effective);
    for (const OneShot& shot : oneShots) device.SetVolume(shot.voice, effective * shot.scale);
}

}  // namespace engine

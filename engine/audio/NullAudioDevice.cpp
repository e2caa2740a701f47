/*
 * Simulates playback by arithmetic on the engine's clock. Play stores a start time and a length,
 * and IsPlaying compares them with AudibleTime, which stands still while paused.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

double Now() { return Engine::HasCurrent() ? Engine::Current().clock().unscaledTime : 0.0; }

}  // namespace

// A pause from 12 to 15 adds 3 to pausedTotal, so at 16 the audible time is 13; during the pause
// it stays at 12.
double NullAudioDevice::AudibleTime() const { return (paused ? pausedSince : Now()) - pausedTotal; }

VoiceId NullAudioDevice::Play(const AudioClip& clip, float, bool loop) {
    if (clip.sampleCount() == 0) return 0;
    // Finished voices are dropped here rather than on a timer: the map stays as small as what plays.
    std::erase_if(voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
    const VoiceId voice = NextVoice();
    voices[voice] = {AudibleTime(), clip.length(), loop};
    return voice;
}

void NullAudioDevice::Stop(VoiceId voice) { voices.erase(voice); }

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) return false;
    return it->second.loop || AudibleTime() - it->second.startedAt < it->second.length;
}

void NullAudioDevice::SetPaused(bool pause) {
    if (pause == paused) return;
    if (pause) pausedSince = Now();
    else pausedTotal += Now() - pausedSince;
    paused = pause;
}

}  // namespace engine

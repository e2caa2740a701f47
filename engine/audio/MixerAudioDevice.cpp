/*
 * Plays clips on SDL_mixer channels and hands out voice ids in place of channel numbers. Open
 * starts SDL audio and records the format the device really uses. Play has ChunkFor convert the
 * clip to that format, or find the kept conversion, then starts the chunk on a free channel and
 * notes voice and chunk in that channel's slot. Stop, IsPlaying and SetVolume find the slot
 * through ChannelOf, so an id whose channel was reused matches nothing.
 */
#include "engine/audio/MixerAudioDevice.h"

#include "engine/audio/AudioConvert.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest step: 0.7 * 128 + 0.5 = 90.1 gives 90. The clamp matters
// because a one-shot's scale can push the volume above 1.
int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: the audio system cannot start ({})", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("No sound: the audio device cannot be opened ({})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another rate or layout than requested, so clips are converted to
    // what it reports.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    // SDL_mixer marks a paused channel with the tick count, so a pause within the first
    // millisecond after SDL started would read as no pause at all.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int sampleRate, unsigned short sampleFormat, int channelCount)
    : frequency(sampleRate), format(sampleFormat), outputChannels(channelCount) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels stop before their chunks are freed, and the chunks are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : converted) Mix_FreeChunk(entry->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Shuts SDL down only when no other subsystem is in use.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void MixerAudioDevice::DropDeadClips() {
    std::erase_if(converted, [this](auto& entry) {
        // A living clip keeps its entry, playing or not; one that is gone waits until no channel
        // plays its chunk.
        if (entry.second->clip) return false;
        Mix_Chunk* chunk = entry.second->chunk;
        for (int i = 0; i < kChannels; ++i)
            if (Mix_GetChunk(i) == chunk && Mix_Playing(i)) return false;
        Mix_FreeChunk(chunk);
        return true;
    });
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
    auto it = converted.find(&clip);
    // A new clip at a dead clip's address must not play the old sound.
    if (it != converted.end() && it->second->clip.get() == &clip) return it->second->chunk;
    DropDeadClips();

    auto entry = std::make_unique<Converted>();
    entry->clip = &clip;
    const std::vector<float>& samples = clip.samples();
    entry->pcm = ConvertAudio(samples.data(), samples.size() * sizeof(float), AUDIO_F32SYS, 1, AudioClip::kSampleRate,
                              format, outputChannels, frequency);
    if (entry->pcm.empty()) return nullptr;
    // The chunk points into pcm instead of copying it, so the buffer must stay in place for as
    // long as the chunk is played.
    entry->chunk = Mix_QuickLoad_RAW(entry->pcm.data(), Uint32(entry->pcm.size()));
    if (!entry->chunk) return nullptr;
    Mix_Chunk* chunk = entry->chunk;
    converted[&clip] = std::move(entry);
    return chunk;
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.sampleCount() == 0) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        if (!warnedFull) Log::Warning("Sound '{}' not played: all {} channels are busy", clip.name, kChannels);
        warnedFull = true;
        return 0;
    }
    // Volume belongs to the channel and would otherwise carry over from the last sound on it.
    Mix_Volume(channel, MixerVolume(volume));
    // A channel starts running even while the others are paused.
    if (paused) Mix_Pause(channel);
    channels[channel] = {NextVoice(), chunk};
    return channels[channel].voice;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    // Unused and stopped slots hold 0, so a search for 0 would match one of them.
    if (voice == 0) return -1;
    for (int i = 0; i < kChannels; ++i)
        if (channels[i].voice == voice) return i;
    return -1;
}

void MixerAudioDevice::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == channels[channel].chunk) Mix_HaltChannel(channel);
    channels[channel] = {};
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    // A channel that finished may since play another of our voices; the voice id tells them apart.
    return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == channels[channel].chunk;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioDevice::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    if (pause) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine

/*
 * Builds clips from ready samples, WAV files or recipes. Load chooses by extension: ".wav" is
 * decoded by SDL and converted on its way to FromSamples, while anything else is parsed as a
 * recipe for FromRecipe. A recipe clip has its sample count, and so its length, from the start,
 * but its samples are made on the first call to samples().
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioRecipe.h"
#include "engine/audio/AudioConvert.h"
#include "engine/core/Log.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Any WAV layout SDL reads becomes our mono float stream.
std::vector<float> ToMonoFloat(const SDL_AudioSpec& wavFormat, const Uint8* data, Uint32 bytes) {
    const auto converted = ConvertAudio(data, bytes, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 1, AudioClip::kSampleRate);
    // Bytes become floats of four bytes each, so 4000 bytes give 1000 samples. A failed conversion
    // arrives empty and yields a clip of length 0.
    std::vector<float> out(converted.size() / sizeof(float));
    std::memcpy(out.data(), converted.data(), out.size() * sizeof(float));
    return out;
}

}  // namespace

// Defined here because deleting the pending recipe needs the complete AudioRecipe, which the
// header only declares.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->count = samples.size();
    clip->pcm = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(const AudioRecipe& recipe) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = recipe.name;
    clip->count = RecipeSampleCount(recipe);
    // An empty recipe is never left pending, so samples() returns the empty pcm without
    // synthesizing.
    if (clip->count > 0) clip->pending = std::make_unique<AudioRecipe>(recipe);
    return clip;
}

const std::vector<float>& AudioClip::samples() const {
    // The first call fills pcm and drops the recipe; later calls return the same vector.
    if (pending) {
        pcm = SynthesizeSamples(*pending);
        pending.reset();
    }
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wavFormat, &data, &bytes)) {
        Log::Error("Audio clip '{}' cannot be read: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    // The samples are copied out, so SDL's buffer can be freed before the clip is built.
    auto samples = ToMonoFloat(wavFormat, data, bytes);
    SDL_FreeWAV(data);
    return FromSamples(file.stem().string(), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    if (file.extension() == ".wav") return LoadWav(file);
    std::ifstream in(file);
    if (!in) {
        Log::Error("Audio clip '{}' cannot be read", file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto recipe = ParseAudioRecipe(text.str(), file.string());
    if (!recipe) return nullptr;
    // "Click.sound.json" is the clip "Click".
    if (recipe->name.empty()) recipe->name = file.filename().string().substr(0, file.filename().string().find('.'));
    return FromRecipe(*recipe);
}

}  // namespace engine

#pragma once
// A sound in memory: mono float samples, from a WAV file or synthesized from a recipe, so the game
// ships no binary sound files. Shared by every source that plays it.
#include "engine/core/Object.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final : public Object {
public:
    static constexpr int kSampleRate = 44100;

    std::string name;
    // Mono, -1..1, at kSampleRate.
    std::vector<float> samples;

    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples);
    // A ".wav" file, or a ".json" recipe synthesized now; nullptr, with an error line, when it
    // cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

    // Seconds.
    float length() const { return float(samples.size()) / kSampleRate; }
};

}  // namespace engine

#pragma once
// A sound in memory: mono float samples, from a WAV file or synthesized from a recipe, so the game
// ships no binary sound files. Shared by every source that plays it.
#include "engine/core/Object.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioRecipe;

class AudioClip final : public Object {
public:
    static constexpr int kSampleRate = 44100;

    std::string name;

    ~AudioClip() override;

    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples);
    // Synthesized when its samples are first asked for: a scene names every clip it may play,
    // and most are not played for a while (so a start does not wait for them all).
    static std::shared_ptr<AudioClip> FromRecipe(const AudioRecipe& recipe);
    // A ".wav" file, or a ".json" recipe; nullptr, with an error line, when it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

    // Mono, -1..1, at kSampleRate.
    const std::vector<float>& samples() const;
    size_t sampleCount() const { return count; }
    // Seconds.
    float length() const { return float(count) / kSampleRate; }

private:
    mutable std::vector<float> pcm;
    mutable std::unique_ptr<AudioRecipe> pending;  // a recipe still to synthesize
    size_t count = 0;
};

}  // namespace engine

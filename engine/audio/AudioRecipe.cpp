/*
 * Turns a sound recipe into samples in two stages. ParseAudioRecipe reads JSON into notes,
 * dropping the bad ones; SynthesizeSamples lays the notes out in time and adds each one's
 * waveform, shaped by its envelope, into one float buffer. RecipeSampleCount gives the length
 * without synthesizing, and both take it from LayOut and SamplesFor so that they agree. No state
 * is kept between calls, and noise is seeded from the note's index, so a recipe repeats exactly.
 */
#include "engine/audio/AudioRecipe.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr std::array<std::pair<std::string_view, Waveform>, 6> kWaves = {{{"sine", Waveform::Sine},
                                                                          {"square", Waveform::Square},
                                                                          {"triangle", Waveform::Triangle},
                                                                          {"saw", Waveform::Saw},
                                                                          {"noise", Waveform::Noise},
                                                                          {"rest", Waveform::Rest}}};

// Linear ramps: attack climbs from 0 to 1, decay falls from 1 to sustain, and release scales the
// level so reached down to 0 at the note's end. With attack 0.1, decay 0.2 and sustain 0.5, t =
// 0.2 gives 1 - 0.5 * 0.1 / 0.2 = 0.75. A stage of length 0 is skipped, which also avoids dividing
// by it.
float Level(const Envelope& e, float t, float duration) {
    float level = e.sustain;
    if (e.attack > 0 && t < e.attack) level = t / e.attack;
    else if (e.decay > 0 && t < e.attack + e.decay) level = 1 + (e.sustain - 1) * (t - e.attack) / e.decay;
    float untilEnd = duration - t;
    if (e.release > 0 && untilEnd < e.release) level *= std::max(untilEnd, 0.0f) / e.release;
    return level;
}

// sin(2π·phase) for a phase in [0, 1), folded onto a quarter turn for a short series (off by
// under 4e-6, far below what a sample holds): the library sine was most of the start-up.
float SineOfTurn(float phase) {
    // The upper half of the turn becomes negative: 0.7 turns into -0.3, and the fold below makes
    // that -0.2, which has the same sine. The series is accurate only for such small angles.
    float x = phase < 0.5f ? phase : phase - 1.0f;
    if (x > 0.25f) x = 0.5f - x;
    else if (x < -0.25f) x = -0.5f - x;
    const float a = kTwoPi * x;
    const float a2 = a * a;
    return a * (1 + a2 * (-1.0f / 6 + a2 * (1.0f / 120 + a2 * (-1.0f / 5040 + a2 * (1.0f / 362880)))));
}

float Oscillator(Waveform wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case Waveform::Sine: return SineOfTurn(phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Waveform::Saw: return 2 * phase - 1;
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;  // a fixed generator keeps clips identical run to run
            // The top 24 bits fit a float exactly, and dividing by 2^23 puts the result in [-1,
            // 1). Phase plays no part, so a noise note sounds the same at any frequency.
            return float(noise >> 8) / float(1u << 23) - 1;
        default: return 0;
    }
}

std::optional<RecipeNote> ParseNote(const nlohmann::json& item, std::string_view source, size_t index) {
    auto bad = [&](std::string_view why) {
        Log::Warning("Audio recipe '{}': note {} skipped: {}", source, index, why);
        return std::nullopt;
    };
    if (!item.is_object()) return bad("not an object");
    RecipeNote note;
    std::string wave = item.value("wave", std::string("sine"));
    auto known = std::find_if(kWaves.begin(), kWaves.end(), [&](const auto& w) { return w.first == wave; });
    if (known == kWaves.end()) return bad("unknown wave '" + wave + "'");
    note.wave = known->second;
    if (item.contains("note")) {
        auto frequency = item["note"].is_string() ? NoteFrequency(item["note"].get<std::string>()) : std::nullopt;
        if (!frequency) return bad("unknown note name");
        note.frequency = *frequency;
    }
    auto number = [&](const char* key, float fallback) {
        const auto it = item.find(key);
        return it != item.end() && it->is_number() ? it->get<float>() : fallback;
    };
    // Read after the note name, so a numeric frequency wins when both are given. A key that is
    // missing or not a number keeps its fallback.
    note.frequency = number("frequency", note.frequency);
    note.endFrequency = number("to", 0);
    note.duration = number("duration", note.duration);
    note.volume = std::clamp(number("volume", 1), 0.0f, 1.0f);
    note.start = number("at", -1);
    note.envelope = {number("attack", note.envelope.attack), number("decay", note.envelope.decay),
                     std::clamp(number("sustain", note.envelope.sustain), 0.0f, 1.0f),
                     number("release", note.envelope.release)};
    if (!(note.duration > 0)) return bad("duration must be above 0");
    if (note.wave != Waveform::Noise && note.wave != Waveform::Rest && !(note.frequency > 0))
        return bad("frequency must be above 0");
    return note;
}

}  // namespace

// Counts semitones from C, where octaves begin: A4 lands on (4 + 1) * 12 + 9 = 69, the reference
// for 440 Hz, and C5 on 72, about 523 Hz. A flat may step below its octave: Cb4 becomes 59, the
// same as B3.
std::optional<float> NoteFrequency(std::string_view note) {
    static constexpr std::array<int, 7> kSemitones = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = kSemitones[note[0] - 'A'];
    size_t at = 1;
    if (note[at] == '#') ++semitone, ++at;
    else if (note[at] == 'b') --semitone, ++at;
    bool negative = at < note.size() && note[at] == '-';
    if (negative) ++at;
    // Exactly one digit must remain, so "C10" and "C#" are refused. The length test comes first
    // and keeps the index in bounds.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') return std::nullopt;
    int octave = (note[at] - '0') * (negative ? -1 : 1);
    int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

std::optional<AudioRecipe> ParseAudioRecipe(std::string_view json, std::string_view source) {
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("notes") || !root["notes"].is_array()) {
        Log::Error("Audio recipe '{}' is not a recipe: an object with a list of notes is expected", source);
        return std::nullopt;
    }
    AudioRecipe recipe;
    recipe.name = root.value("name", std::string());
    if (root.contains("volume") && root["volume"].is_number()) recipe.volume = std::clamp(root["volume"].get<float>(), 0.0f, 1.0f);
    const auto& notes = root["notes"];
    for (size_t i = 0; i < notes.size(); ++i)
        if (auto note = ParseNote(notes[i], source, i)) recipe.notes.push_back(*note);
    return recipe;
}

namespace {

// Where each note starts, in seconds, and where the last one ends.
struct Layout {
    std::vector<float> starts;
    float end = 0;
};

Layout LayOut(const AudioRecipe& recipe) {
    Layout layout;
    float cursor = 0;
    for (const RecipeNote& note : recipe.notes) {
        // The cursor follows the previous note, not the latest end. After a 0.3 s note, a 0.1 s
        // note with "at" 0 leaves it at 0.1, so a third note without "at" starts there while end
        // stays 0.3.
        const float start = note.start >= 0 ? note.start : cursor;
        layout.starts.push_back(start);
        cursor = start + note.duration;
        layout.end = std::max(layout.end, cursor);
    }
    return layout;
}

size_t SamplesFor(float end) { return size_t(std::ceil(std::min(end, kMaxRecipeSeconds) * AudioClip::kSampleRate)); }

}  // namespace

size_t RecipeSampleCount(const AudioRecipe& recipe) {
    const float end = LayOut(recipe).end;
    if (end > kMaxRecipeSeconds)
        Log::Warning("Audio recipe '{}' is {:.1f} s long; cut to {:.0f} s", recipe.name, end, kMaxRecipeSeconds);
    return SamplesFor(end);
}

std::vector<float> SynthesizeSamples(const AudioRecipe& recipe) {
    // Lay the notes out in time first, so the buffer is sized once.
    const Layout layout = LayOut(recipe);
    const int rate = AudioClip::kSampleRate;
    std::vector<float> samples(SamplesFor(layout.end), 0.0f);

    for (size_t n = 0; n < recipe.notes.size(); ++n) {
        const RecipeNote& note = recipe.notes[n];
        if (note.wave == Waveform::Rest) continue;
        const size_t first = size_t(layout.starts[n] * rate);
        // Cuts the note at the end of the buffer. With 100 samples, a 50-sample note starting at
        // 80 gets 20 and one starting at 120 gets 0; without the inner min the unsigned
        // subtraction would wrap to a huge count.
        const size_t count = std::min(size_t(note.duration * rate), samples.size() - std::min(first, samples.size()));
        // A noise note may carry a frequency of 0; the 440 keeps the division below from being by
        // zero.
        const float startFrequency = note.frequency > 0 ? note.frequency : 440.0f;
        // An end of 0 holds the pitch. From 660 to 990 the ratio is 1.5, so halfway through the
        // tone is at 660 * sqrt(1.5), about 808 Hz.
        const float glide = note.endFrequency > 0 ? note.endFrequency / startFrequency : 1.0f;
        // Glides are exponential, so they sound even across octaves: the same factor every
        // sample (worked out once; a pow per sample was most of the start-up).
        const double step = glide == 1.0f ? 1.0 : std::pow(double(glide), 1.0 / (double(note.duration) * rate));
        double frequency = startFrequency;
        std::uint32_t noise = 0x9e3779b9u + std::uint32_t(n);
        float phase = 0;
        for (size_t i = 0; i < count; ++i) {
            float t = float(i) / rate;
            samples[first + i] += Oscillator(note.wave, phase, noise) * Level(note.envelope, t, note.duration) * note.volume;
            // Phase is accumulated rather than computed from t, so the wave does not jump while
            // the frequency glides.
            phase += float(frequency) / rate;
            if (phase >= 1) phase -= std::floor(phase);  // the library floor on every sample was a call
            frequency *= step;
        }
    }
    // Overlapping notes were summed and may exceed 1. The clamp comes after the recipe's volume,
    // so a lower volume can keep a loud mix from clipping.
    for (float& s : samples) s = std::clamp(s * recipe.volume, -1.0f, 1.0f);
    return samples;
}

std::shared_ptr<AudioClip> Synthesize(const AudioRecipe& recipe) {
    std::shared_ptr<AudioClip> clip = AudioClip::FromRecipe(recipe);
    clip->samples();
    return clip;
}

}  // namespace engine

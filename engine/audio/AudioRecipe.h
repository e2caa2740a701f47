#pragma once
// Small recipes for the game's sounds, synthesized at start: tones and noise with an envelope,
// played as a sequence of notes. Written in data as
//   { "volume": 0.8, "notes": [ { "wave": "square", "note": "C5", "duration": 0.08 },
//                               { "wave": "sine", "frequency": 660, "to": 990, "duration": 0.1, "at": 0 },
//                               { "wave": "rest", "duration": 0.05 }, { "wave": "noise", "duration": 0.04 } ] }
// A note starts where the one before it ended, unless "at" gives its start in seconds.
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise, Rest };

// Seconds, except sustain (a level, 0..1). Attack and decay run from the start of the note,
// release ends it; a note shorter than its envelope squeezes it.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.02f;
};

struct RecipeNote {
    Waveform wave = Waveform::Sine;
    float frequency = 440;     // Hz at the start
    float endFrequency = 0;    // Hz at the end, gliding; 0 holds the start
    float duration = 0.1f;
    float volume = 1;
    float start = -1;          // seconds; negative follows the note before
    Envelope envelope;
};

struct AudioRecipe {
    std::string name;
    float volume = 1;
    std::vector<RecipeNote> notes;
};

// Recipes longer than this are cut short (with a warning): a typo must not fill memory.
inline constexpr float kMaxRecipeSeconds = 60;

// "A4" is 440 Hz; sharps "C#5", flats "Eb3"; nullopt for anything else.
std::optional<float> NoteFrequency(std::string_view note);
// nullopt, with an error line naming `source`, when the text is not a recipe. Bad notes are
// skipped with a warning each.
std::optional<AudioRecipe> ParseAudioRecipe(std::string_view json, std::string_view source);
// The clip's length in samples; a recipe longer than kMaxRecipeSeconds is cut, with a warning.
size_t RecipeSampleCount(const AudioRecipe& recipe);
// The same recipe always gives the same samples, RecipeSampleCount of them.
std::vector<float> SynthesizeSamples(const AudioRecipe& recipe);
// Always a clip, synthesized now.
std::shared_ptr<AudioClip> Synthesize(const AudioRecipe& recipe);

}  // namespace engine

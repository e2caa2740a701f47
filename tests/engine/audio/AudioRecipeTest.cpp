/*
 * Checks the path from recipe text to sound: note names become frequencies, JSON becomes a recipe,
 * and a recipe becomes the samples of a clip. Most tests go through FromText, which parses and
 * synthesizes in one step, and then measure the samples. Faults are told apart by their weight:
 * text that is no recipe gives nothing and an error, while a bad note or an excessive length gives
 * a warning and a usable recipe.
 */
#include "engine/audio/AudioRecipe.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Gives null when the text does not parse, so a test should check the clip before it reads
// samples.
std::shared_ptr<AudioClip> FromText(const char* json) {
    auto recipe = ParseAudioRecipe(json, "test");
    return recipe ? Synthesize(*recipe) : nullptr;
}

// Counts one crossing for each cycle of a plain tone. A sample of exactly zero is not counted
// twice: -0.1, 0, 0.1 gives one.
int RisingZeroCrossings(const std::vector<float>& samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++count;
    return count;
}

}  // namespace

TEST(AudioRecipe, NamesNotesOnTheEqualTemperedScale) {
    struct Case {
        const char* note;
        float hertz;
    };
    // Twelve equal steps double the frequency, so C4, nine steps below A4, is 440 * 2^(-9/12) =
    // 261.626. A#4 and Bb4 are the same pitch, and the octave may be negative.
    for (auto [note, hertz] : {Case{"A4", 440}, {"A5", 880}, {"C4", 261.626f}, {"A#4", 466.164f}, {"Bb4", 466.164f},
                               {"E2", 82.407f}, {"C-1", 8.176f}}) {
        auto frequency = NoteFrequency(note);
        ASSERT_TRUE(frequency) << note;
        EXPECT_NEAR(*frequency, hertz, 0.01f) << note;
    }
    // A name is one capital from A to G, an optional sharp or flat, then a single-digit octave
    // that cannot be left out.
    for (const char* bad : {"", "A", "H4", "a4", "A45", "A#", "4A"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(AudioRecipe, SynthesizesTheToneItDescribes) {
    auto clip = FromText(R"({ "notes": [ { "wave": "sine", "frequency": 440, "duration": 0.5, "attack": 0, "release": 0 } ] })");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
    // 440 cycles a second for half a second make 220. The tone may start or end right at a
    // crossing, so one more or less is allowed.
    EXPECT_NEAR(RisingZeroCrossings(clip->samples()), 220, 1);
    float peak = 0;
    for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 1, 0.01f);
}

TEST(AudioRecipe, NotesFollowEachOtherUnlessPlacedAndRestsLeaveSilence) {
    // The square fills 0 to 0.1 s, the rest runs to 0.3 and the triangle to 0.4. The noise is
    // placed at 0 by "at", so it sounds over the square and adds nothing to the length.
    auto clip = FromText(R"({ "volume": 0.5, "notes": [
        { "wave": "square", "note": "C5", "duration": 0.1 },
        { "wave": "rest", "duration": 0.2 },
        { "wave": "triangle", "note": "E5", "duration": 0.1 },
        { "wave": "noise", "duration": 0.05, "at": 0.0 } ] })");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.4f, 1e-3f);
    const size_t rate = AudioClip::kSampleRate;
    // Keeps 0.01 s away from both ends of the rest, so rounding at its edges does not matter.
    for (size_t i = rate * 0.11; i < rate * 0.29; ++i) ASSERT_EQ(clip->samples()[i], 0.0f) << i;
    // The recipe's volume scales every note: the square wave alone (after the noise) peaks at half.
    float squarePeak = 0;
    // The noise is over at 0.05 s and the square ends at 0.1, so between 0.06 and 0.08 the square
    // sounds alone.
    for (size_t i = rate * 0.06; i < rate * 0.08; ++i) squarePeak = std::max(squarePeak, std::abs(clip->samples()[i]));
    EXPECT_NEAR(squarePeak, 0.5f, 1e-5f);
    // The envelope opens and closes each note: no click at the very start or end.
    EXPECT_NEAR(clip->samples().front(), 0, 1e-3f);
    EXPECT_NEAR(clip->samples().back(), 0, 0.05f);
}

TEST(AudioRecipe, TheSameRecipeGivesTheSameSamplesAtOnceOrWhenFirstAskedFor) {
    const char* text = R"({ "notes": [ { "wave": "noise", "duration": 0.05 }, { "wave": "saw", "frequency": 200, "to": 400, "duration": 0.05, "at": 0.02 } ] })";
    // The samples are compared exactly, so the noise must come out the same on every run.
    EXPECT_EQ(FromText(text)->samples(), FromText(text)->samples());
    // A clip made from a recipe knows its length before anything is synthesized.
    const std::shared_ptr<AudioClip> later = AudioClip::FromRecipe(*ParseAudioRecipe(text, "test"));
    const std::vector<float> now = FromText(text)->samples();
    // Asked before samples(), since afterwards the length could simply be taken from the finished
    // samples. The saw ends last, at 0.02 + 0.05 = 0.07 s.
    EXPECT_EQ(later->sampleCount(), now.size());
    EXPECT_FLOAT_EQ(later->length(), 0.07f);
    EXPECT_EQ(later->samples(), now);
}

TEST(AudioRecipe, BadTextIsAnErrorAndBadNotesAreSkipped) {
    LogCapture capture;
    EXPECT_FALSE(ParseAudioRecipe("not json", "Audio/Broken"));
    EXPECT_FALSE(ParseAudioRecipe(R"({ "notes": 3 })", "Audio/Broken"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "Audio recipe 'Audio/Broken'"));

    // Five entries are bad, each in its own way: unknown wave, negative duration, unknown note
    // name, zero frequency, and no object at all. Each costs one warning and only itself. The
    // sixth shows that a duration alone is enough for a note.
    auto recipe = ParseAudioRecipe(R"({ "notes": [ { "wave": "kazoo" }, { "duration": -1 }, { "note": "Q9" },
                                                    { "frequency": 0 }, "text", { "duration": 0.1 } ] })",
                                   "Audio/Odd");
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->notes.size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Audio recipe 'Audio/Odd': note 0 skipped: unknown wave 'kazoo'"));
}

TEST(AudioRecipe, AnOverlongRecipeIsCutShort) {
    LogCapture capture;
    // The note starts an hour in, far past the limit, yet the clip is still made, exactly
    // kMaxRecipeSeconds long and with a single warning.
    auto clip = FromText(R"({ "notes": [ { "duration": 0.1, "at": 3600 } ] })");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), kMaxRecipeSeconds, 1e-3f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// Sources on the null device: the same playing / stopped bookkeeping a speaker would give, in
// engine time, without any output.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds a constant-level clip, since the tests depend on its length alone: the sample count is
// seconds times kSampleRate, so 0.5 gives half a second of sound.
std::shared_ptr<AudioClip> Clip(float seconds) {
    return AudioClip::FromSamples("clip", std::vector<float>(size_t(seconds * AudioClip::kSampleRate), 0.25f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The pause is static and outlives the fixture. Lifting it here keeps a test that ends while
    // paused from holding the sounds of the next one.
    ~AudioSourceTest() override { AudioListener::SetPaused(false); }

    AudioSource& Source(const std::shared_ptr<AudioClip>& clip) {
        AudioSource& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
        // The source gets a raw pointer, so the caller has to keep the shared_ptr for as long as
        // the clip should sound.
        source.clip = clip.get();
        return source;
    }
    // Counts 60 frames to the second and rounds to the nearest, so 0.4 s is 24 frames and a float
    // product just under a whole number loses none.
    void Run(float seconds) { engine.RunFrames(int(seconds * 60 + 0.5f)); }

    NullAudioDevice device;
    // Members are destroyed in reverse order, so the engine and its sources go while the device is
    // still installed. The scene reference below likewise needs the engine built first.
    AudioDevice::Scope deviceInstalled{device};
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    std::shared_ptr<AudioClip> half = Clip(0.5f);
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOrUntilStopped) {
    AudioSource& source = Source(half);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 24 frames reach 0.4 s of the 0.5 s clip; the next 12 pass its end at 0.6 s.
    Run(0.4f);
    EXPECT_TRUE(source.isPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    AudioSource& source = Source(half);
    source.loop = true;
    source.Play();
    Run(2);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcesStaySilentAndDisablingStopsThem) {
    AudioSource& source = Source(half);
    source.loop = true;
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(half.get());
    // No frame has run since the calls, so the false result cannot come from a sound that ended by
    // itself.
    EXPECT_FALSE(source.isPlaying());

    source.SetEnabled(true);
    source.Play();
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndStopWithIt) {
    AudioSource& source = Source(half);
    auto longShot = Clip(2);
    source.Play();
    source.PlayOneShot(longShot.get(), 0.5f);
    // After 1 s the 0.5 s clip is over, while the 2 s one-shot has another second to go.
    Run(1);
    EXPECT_TRUE(source.isPlaying());  // the clip is over; the one-shot sounds on
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    SceneObject& object = scene.CreateObject("Music");
    // Deactivated first, because adding a component to an active object enables it at once, before
    // clip and playOnAwake could be set.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = half.get();
    source.playOnAwake = true;
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsEverySound) {
    AudioSource& source = Source(half);
    source.Play();
    // 0.25 s are used up before the pause. The 3 s held do not count, so 0.15 s more makes 0.4 s,
    // still playing, and another 0.2 s makes 0.6 s, past the end.
    Run(0.25f);
    AudioListener::SetPaused(true);
    EXPECT_TRUE(AudioListener::paused());
    Run(3);
    EXPECT_TRUE(source.isPlaying());  // held, not over
    AudioListener::SetPaused(false);
    Run(0.15f);
    EXPECT_TRUE(source.isPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedClipStopsNothingElse) {
    AudioSource& source = Source(half);
    source.Play();
    // Drops the fixture's clip while the source is playing it; the source's own reference then
    // reads empty instead of dangling.
    half.reset();
    EXPECT_FALSE(source.clip);
    source.Play();  // no clip now: nothing starts, nothing breaks
    EXPECT_FALSE(source.isPlaying());
}

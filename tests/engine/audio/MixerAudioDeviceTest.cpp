// The real mixer on SDL's dummy driver: no sound card, but SDL_mixer runs and consumes sound in
// real time, so playing, ending, stopping and pausing go through the same code as on a device.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecipe.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

using namespace engine;

namespace {

class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = MixerAudioDevice::Open();
        ASSERT_TRUE(device) << "the dummy driver should always open";
        deviceInstalled.emplace(*device);
        RecipeNote beep;
        beep.duration = 0.15f;
        clip = Synthesize({"Beep", 1, {beep}});
        source = &scene.CreateObject("Speaker").AddComponent<AudioSource>();
        source->clip = clip.get();
    }
    void TearDown() override { AudioListener::SetPaused(false); }
    // Real time: the dummy driver drains the mix at the device's rate.
    bool PlayingAfter(int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return source->isPlaying();
    }

    std::unique_ptr<MixerAudioDevice> device;
    std::optional<AudioDevice::Scope> deviceInstalled;
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    std::shared_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(MixerAudioDeviceTest, AClipPlaysToItsEndOnce) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(PlayingAfter(600));
}

TEST_F(MixerAudioDeviceTest, StopEndsAClipAtOnceAndALoopRunsUntilStopped) {
    source->loop = true;
    source->Play();
    EXPECT_TRUE(PlayingAfter(400));
    source->volume = 0.3f;
    source->Update();  // volume changes reach the playing channel
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MixerAudioDeviceTest, PausedOutputHoldsSoundsAndResumes) {
    AudioListener::SetPaused(true);
    source->Play();
    source->PlayOneShot(clip.get());
    EXPECT_TRUE(PlayingAfter(500));
    AudioListener::SetPaused(false);
    EXPECT_FALSE(PlayingAfter(700));
}

TEST_F(MixerAudioDeviceTest, ManyOverlappingOneShotsPlayUntilTheChannelsRunOut) {
    LogCapture capture;
    for (int i = 0; i < MixerAudioDevice::kChannels + 4; ++i) source->PlayOneShot(clip.get());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "all 48 channels are busy"));
    EXPECT_FALSE(PlayingAfter(700));
}

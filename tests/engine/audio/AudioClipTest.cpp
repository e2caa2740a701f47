// Clips from files: WAV sounds, recipes, and both as "@path" references in scene data.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

using namespace engine;

namespace {

// A 16-bit stereo PCM WAV file at 22050 Hz, left at +half scale, right at -quarter.
void WriteWav(const std::filesystem::path& file, int frames) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Numbers go out in the machine's own byte order, which is the little-endian order WAV needs
    // only on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // A frame takes 4 bytes: two channels of 2 bytes each.
    const std::uint32_t bytes = std::uint32_t(frames) * 4;
    // The size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36, plus the samples.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
    out.write("fmt ", 4), u32(16), u16(1), u16(2), u32(22050), u32(22050 * 4), u16(4), u16(16);
    out.write("data", 4), u32(bytes);
    // Full scale is 32768, so 16384 is 0.5 and -8192 is -0.25. The cast keeps the bits of the
    // negative value.
    for (int i = 0; i < frames; ++i) u16(std::uint16_t(16384)), u16(std::uint16_t(-8192));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(file) << text;
}

}  // namespace

TEST(AudioClip, WavFilesBecomeMonoAtTheMixRate) {
    test::TempDir dir;
    // 11025 frames at 22050 Hz last half a second, and the clip must keep that length at whatever
    // rate it is mixed.
    WriteWav(dir / "Knock.wav", 22050 / 2);
    auto clip = AudioClip::Load(dir / "Knock.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Knock");
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    // Mono is the average of the two channels: (0.5 - 0.25) / 2 = 0.125. The middle sample is
    // taken to stay clear of what resampling does at the ends.
    EXPECT_NEAR(clip->samples()[clip->samples().size() / 2], (0.5f - 0.25f) / 2, 0.01f);
}

TEST(AudioClip, UnreadableFilesAreAnErrorNotACrash) {
    test::TempDir dir;
    WriteText(dir / "Noise.wav", "not a wave file");
    LogCapture capture;
    // Bad content and a missing file each give a null clip and one error, hence the count of 2.
    EXPECT_FALSE(AudioClip::Load(dir / "Noise.wav"));
    EXPECT_FALSE(AudioClip::Load(dir / "Missing.sound.json"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(AudioClip, ScenesReferToRecipesAndWavFilesByResourcePath) {
    test::TempDir assets;
    WriteText(assets / "resources/Audio/Click.sound.json", R"({ "notes": [ { "wave": "square", "note": "A5", "duration": 0.05 } ] })");
    WriteWav(assets / "resources/Audio/Knock.wav", 2205);
    LogCapture capture;
    Engine engine;
    RegisterEngineTypes();
    // Has to exist before the scene is loaded, so that "@Audio/Click" can be looked up. The
    // reference leaves out the "resources" folder and the file's ending, and both .sound.json and
    // .wav files are found that way.
    Resources resources(assets.Path());
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    scene.BeginConstruction();
    ASSERT_TRUE(SceneLoader::LoadSceneText(R"({ "objects": [
        { "name": "Click", "components": [ { "type": "AudioSource", "clip": "@Audio/Click", "loop": true,
                                             "volume": 0.25, "mute": true, "playOnAwake": true } ] },
        { "name": "Knock", "components": [ { "type": "AudioSource", "clip": "@Audio/Knock" } ] } ] })",
                                           "Test.json", scene));
    scene.EndConstruction();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);

    const AudioSource& click = *scene.Find("Click")->GetComponent<AudioSource>();
    ASSERT_TRUE(click.clip);
    EXPECT_NEAR(click.clip->length(), 0.05f, 1e-3f);
    EXPECT_TRUE(click.loop);
    EXPECT_TRUE(click.mute);
    EXPECT_TRUE(click.playOnAwake);
    EXPECT_EQ(click.volume, 0.25f);
    // Nothing here calls Play and no frame has run, so playOnAwake has started it. A muted source
    // still counts as playing.
    EXPECT_TRUE(click.isPlaying());
    ASSERT_TRUE(scene.Find("Knock")->GetComponent<AudioSource>()->clip);
    // 2205 frames at 22050 Hz are 0.1 seconds.
    EXPECT_NEAR(scene.Find("Knock")->GetComponent<AudioSource>()->clip->length(), 0.1f, 1e-3f);
}

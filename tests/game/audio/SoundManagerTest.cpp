// The shipped sound manager template on a recording audio device: the settings, which cues a
// setting silences, the one persistent instance across scene loads, and the pause.
#include "engine/app/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/audio/HapticFeedback.h"
#include "game/audio/SoundManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "sdk/SdkTypes.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace game {
namespace {

class SoundManagerTest : public ::test::EngineFixture {
protected:
    // Stands before the device that writes into it. Members are built in this order and destroyed
    // in reverse, so the list outlives the device, and the device outlives the scope that refers
    // to it.
    std::vector<std::string> played;
    ::test::RecordingAudioDevice sound{played};
    AudioDevice::Scope soundInstalled{sound};
    Resources resources{std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets"};

    // The types are registered before a test loads the template that uses them. The pulse count is
    // static and would otherwise still hold the pulses of earlier tests.
    SoundManagerTest() {
        RegisterEngineTypes();
        sdk::RegisterSdkTypes();
        RegisterGameTypes();
        HapticFeedback::ResetPulses();
    }
    // The pause and the time scale are set through static calls. They are put back here, so a test
    // that stops halfway with the time scale at 0 does not silence the next one.
    ~SoundManagerTest() override {
        AudioListener::SetPaused(false);
        Time::SetTimeScale(1);
    }

    // A manager from the shipped template in `scene`, told it exists as a scene load would.
    SoundManager& Place(Scene& scene) {
        SceneObject* original = Resources::LoadTemplate("Templates/SoundManager");
        EXPECT_NE(original, nullptr);
        return *engine.Instantiate(*original, scene).GetComponent<SoundManager>();
    }
    // A fresh scene holding a manager, past its first frame.
    SoundManager& Started() {
        SoundManager& manager = Place(engine.scenes().CreateEmptyScene("Trash"));
        engine.RunFrames(1);
        return manager;
    }
    // The device records a clip's name each time it is started, so this counts starts, not sources
    // that are playing.
    long Plays(const std::string& clip) const { return std::count(played.begin(), played.end(), clip); }
};

TEST_F(SoundManagerTest, SettingsStoreZeroForOnAndCapSoundAndHapticsAtOne) {
    // The three getters are static and are called before any manager exists, so they read an
    // untouched store: a missing value counts as 0, which means on.
    for (auto status : {&SoundManager::_Get_Sound_Status, &SoundManager::_Get_Music_Status, &SoundManager::_Get_Haptics_Status})
        EXPECT_TRUE(status());  // a fresh install has everything on

    SoundManager& manager = Started();
    struct Case { int given; int stored; bool on; };
    // The cap works only from above: 5 is stored as 1, but -1 stays -1. Only exactly 0 counts as
    // on, so -1 is off too.
    for (auto [given, stored, on] : {Case{5, 1, false}, {1, 1, false}, {0, 0, true}, {-1, -1, false}}) {
        manager._Set_Sound_Status(given);
        manager._Set_Haptics_Status(given);
        EXPECT_EQ(store->GetInt(keys::SoundValue), stored) << given;
        EXPECT_EQ(store->GetInt(keys::HapticsValue), stored) << given;
        EXPECT_EQ(SoundManager::_Get_Sound_Status(), on) << given;
        EXPECT_EQ(SoundManager::_Get_Haptics_Status(), on) << given;
    }
    manager._Set_Music_Status(5);
    EXPECT_EQ(store->GetInt(keys::MusicValue), 5);  // music is stored as given
    EXPECT_FALSE(SoundManager::_Get_Music_Status());
}

TEST_F(SoundManagerTest, SoundOffSilencesTheCuesButNotTheMusic) {
    SoundManager& manager = Started();
    EXPECT_EQ(Plays("MusicMain"), 1);  // the first frame starts the music
    manager.PlayWalk();
    manager.PlayWalk();
    // The second call finds the footsteps already playing and leaves them alone, so calling
    // PlayWalk again and again while walking does not restart the clip.
    EXPECT_EQ(Plays("Footsteps"), 1);

    played.clear();
    manager._Set_Sound_Status(1);  // toggled off: no button sound
    manager._BtnSound();
    manager.playGameComplete();
    manager.PlayPickItem();
    manager.PlayDropItem();
    manager.PlayDoorKnock();
    manager.PlayJump();
    manager.PlayCash();
    manager.PlayWalk();
    EXPECT_TRUE(played.empty());
    manager.StopWalk();
    EXPECT_FALSE(manager.WalkSource()->isPlaying());  // footsteps stop whatever the setting
    manager.playOneShot(manager.cash.get());        // designer one-shots ignore the setting
    manager.Play_backGroundMusicOne();
    EXPECT_EQ(played, (std::vector<std::string>{"Cash", "MusicOne"}));

    played.clear();
    manager._Set_Sound_Status(0);  // toggled on: the button sounds
    manager.PlayCash();
    manager.playGameFailed();  // swaps the clip of the manager's own source
    EXPECT_EQ(played, (std::vector<std::string>{"ButtonClick", "Cash", "LevelFailed"}));
    EXPECT_EQ(manager.CueSource()->clip.get(), manager.gameFailed.get());
}

TEST_F(SoundManagerTest, MusicOffStopsTheMusicButNotTheCues) {
    SoundManager& manager = Started();
    AudioSource& music = *manager.ref_audio_BG;
    manager._Set_Music_Status(1);
    EXPECT_FALSE(music.isPlaying());
    // With music off, a request for another track starts nothing, while the cue after it is still
    // heard; the two settings do not affect each other.
    manager.Play_backGroundMusicTwo();
    manager.PlayCash();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(played.back(), "Cash");

    played.clear();
    manager._Set_Music_Status(0);  // restarts the main track
    EXPECT_EQ(played, std::vector<std::string>{"MusicMain"});
    manager.Play_backGroundMusicOne();
    // Written straight into the store, because _Set_Music_Status(1) would stop the source itself.
    // Only this way is the setting off while the music still plays, which is the state the next
    // call has to leave untouched.
    store->SetInt(keys::MusicValue, 1);
    manager.Stop_BackGroundMusic();  // with music off it leaves the source alone
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip.get(), manager.BackGroundMusicOne.get());
    store->SetInt(keys::MusicValue, 0);
    manager.Stop_BackGroundMusic();
    EXPECT_FALSE(music.isPlaying());
    // Stopping also puts the main track back in place of the one that was playing, here MusicOne.
    EXPECT_EQ(music.clip.get(), manager.BackGroundMusic.get());
}

TEST_F(SoundManagerTest, ALaterSceneCopyIsDestroyedAndTheFirstKeepsPlaying) {
    LogCapture capture;
    SoundManager& first = Started();
    EXPECT_EQ(Game_Controller::Instance().soundManager.get(), &first);
    int copies = 0;
    engine.scenes().SetBuildList({"Trash"});
    engine.scenes().SetSceneBuilder([&](Scene& scene) {
        Place(scene);
        // The count is at least 1 after the increment, so the builder always reports success; the
        // number shows later that the scene was built just once.
        return ++copies > 0;
    });
    engine.scenes().LoadScene("Trash");
    // Several frames pass so that the load can happen, the copy can notice the first manager, and
    // its destruction can take effect before the managers are counted.
    engine.RunFrames(3);

    EXPECT_EQ(copies, 1);
    EXPECT_EQ(engine.scenes().FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::instance(), &first);
    EXPECT_EQ(Game_Controller::Instance().soundManager.get(), &first);
    EXPECT_TRUE(first.ref_audio_BG->isPlaying());
    EXPECT_EQ(Plays("MusicMain"), 1);  // neither restarted nor doubled by the copy
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
}

TEST_F(SoundManagerTest, ATimeScaleOfZeroHoldsAllSound) {
    SoundManager& manager = Started();
    // The manager is not told of the change. It shows on the next frame, so a frame is run after
    // each new time scale before the pause is checked.
    Time::SetTimeScale(0);
    engine.RunFrames(1);
    EXPECT_TRUE(AudioListener::paused());
    EXPECT_TRUE(manager.ref_audio_BG->isPlaying());  // held, not stopped
    EXPECT_EQ(manager.SceneSources().size(), 3u);    // cue, footstep and music sources
    Time::SetTimeScale(1);
    engine.RunFrames(1);
    EXPECT_FALSE(AudioListener::paused());
}

TEST_F(SoundManagerTest, DuckingWithTheWelcomeFlagLastsTwoSeconds) {
    SoundManager& manager = Started();
    // The flag makes the first call restore the volume after two seconds and is used up by it. At
    // 60 frames a second the first check comes after 1 second, still at 0.2, and the second after
    // 130 frames, about 2.17 seconds, when the volume is back at 1.
    manager.Welcome = true;
    manager.ChangeVOl(0.2f);
    manager.ChangeVOl(0.2f);  // the flag is spent: this one does not restore
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(manager.ref_audio_BG->volume, 0.2f);
    engine.RunFrames(70);
    EXPECT_FLOAT_EQ(manager.ref_audio_BG->volume, 1.0f);
}

TEST_F(SoundManagerTest, HapticsPulseOnlyWhileTheSettingIsOn) {
    SoundManager& manager = Started();
    manager.Play_Haptics();
    EXPECT_EQ(HapticFeedback::pulseCount(), 1);
    EXPECT_EQ(HapticFeedback::lastPulse(), UIFeedbackType::ImpactLight);
    manager._Set_Haptics_Status(1);
    manager.Play_Haptics();
    // The count stays at 1, so the second call gave no pulse once the setting was off.
    EXPECT_EQ(HapticFeedback::pulseCount(), 1);
}

TEST_F(SoundManagerTest, ShippedClipsLoadCleanlyAndNeverClip) {
    // Capturing starts before the template is loaded, since that is when a missing or damaged clip
    // would be reported.
    LogCapture capture;
    SoundManager& manager = Place(engine.scenes().CreateEmptyScene("Trash"));
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
    for (const auto* clip : {&manager.BackGroundMusic, &manager.BackGroundMusicOne, &manager.BackGroundMusicTwo,
                             &manager.buttonSound, &manager.pickItem, &manager.dropItem, &manager.walk,
                             &manager.jumpSound, &manager.doorKnock, &manager.cash, &manager.gameComplete,
                             &manager.gameFailed}) {
        // A clip that failed to load ends the test here, before its samples are read through an
        // empty reference.
        ASSERT_TRUE(*clip);
        float peak = 0;
        for (float s : (*clip)->samples()) peak = std::max(peak, std::abs(s));
        // Full scale is 1.0, so a peak below 0.99 leaves a little room and shows that the clip
        // itself is not cut off. The lower bound catches the opposite: a silent clip has a peak of
        // 0 and would pass the first check.
        EXPECT_LT(peak, 0.99f) << (*clip)->name;
        EXPECT_GT(peak, 0.05f) << (*clip)->name;
    }
    for (const auto* music : {&manager.BackGroundMusic, &manager.BackGroundMusicOne, &manager.BackGroundMusicTwo})
        EXPECT_GT((*music)->length(), 6.0f) << (*music)->name;
}

}  // namespace
}  // namespace game

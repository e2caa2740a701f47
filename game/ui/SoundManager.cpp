/*
 * Plays the game's cues, footsteps, music and haptics according to settings kept in the preference
 * store. Cues go through SwapClipAndPlay or OneShot, which both send a caption first and then
 * check the sound setting. Music goes through PlayMusic on a source of its own, ref_audio_BG.
 * OnCreate has to run before cues can sound, as it finds or adds the cue source and builds the
 * footsteps source.
 */
#include "game/ui/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/HapticFeedback.h"

#include <algorithm>

namespace game {
namespace {

// Settings store 0 for on, so a fresh install (no key) has everything on.
bool SettingOn(std::string_view key) { return engine::PrefStore::Current().GetInt(key, 0) == 0; }

}  // namespace

bool SoundManager::_Get_Sound_Status() { return SettingOn(keys::SoundValue); }
bool SoundManager::_Get_Music_Status() { return SettingOn(keys::MusicValue); }
bool SoundManager::_Get_Haptics_Status() { return SettingOn(keys::HapticsValue); }

// Saves at once, so a change is not left waiting for a later save.
void SoundManager::StoreSetting(std::string_view key, int value) {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(key, value);
    store.Save();
}

void SoundManager::_Set_Sound_Status(int soundValue) {
    // Stores at most 1, so a larger value still means off; 0 is stored as it is and means on.
    StoreSetting(keys::SoundValue, std::min(soundValue, 1));
    // Comes after the store, so the new setting already applies: switching sound on is confirmed
    // by a click, switching it off gives only the caption.
    _BtnSound();
}

void SoundManager::_Set_Haptics_Status(int hapticsValue) { StoreSetting(keys::HapticsValue, std::min(hapticsValue, 1)); }

void SoundManager::_Set_Music_Status(int musicValue) {
    // Stored first because Play_backGroundMusic checks the setting and would refuse to start while
    // it still read off.
    StoreSetting(keys::MusicValue, musicValue);
    if (musicValue != 0) {
        if (ref_audio_BG) ref_audio_BG->Stop();
    } else {
        Play_backGroundMusic();
    }
}

// ---- Cues ------------------------------------------------------------------------------------

void SoundManager::Caption(std::string_view key) {
    if (captions) captions->Show(key);
}

// Uses the cue source's single clip slot, so a new cue takes the place of the one before it. The
// caption is sent before the sound check, which is why it appears even with sound off.
void SoundManager::SwapClipAndPlay(const Ref<engine::AudioClip>& clip, std::string_view captionKey) {
    Caption(captionKey);
    if (!_Get_Sound_Status() || !ref_audio) return;
    ref_audio->clip = clip;
    ref_audio->Play();
    ref_audio->loop = false;
}

// For cues that may overlap: the clip is handed to PlayOneShot and the source's own clip stays as
// it was.
void SoundManager::OneShot(const Ref<engine::AudioClip>& clip, std::string_view captionKey) {
    Caption(captionKey);
    if (_Get_Sound_Status()) playOneShot(clip.get());
}

void SoundManager::_BtnSound() { SwapClipAndPlay(buttonSound, "caption_click"); }
void SoundManager::playGameComplete() { SwapClipAndPlay(gameComplete, "caption_level_complete"); }
void SoundManager::playGameFailed() { SwapClipAndPlay(gameFailed, "caption_level_failed"); }
void SoundManager::PlayPickItem() { OneShot(pickItem, "caption_pick"); }
void SoundManager::PlayDropItem() { OneShot(dropItem, "caption_drop"); }
void SoundManager::PlayDoorKnock() { OneShot(doorKnock, "caption_knock"); }
void SoundManager::PlayJump() { OneShot(jumpSound, "caption_jump"); }
void SoundManager::PlayCash() { OneShot(cash, "caption_cash"); }

void SoundManager::playOneShot(engine::AudioClip* clip) {
    if (ref_audio && clip) ref_audio->PlayOneShot(clip);
}

void SoundManager::PlayWalk() {
    // Has to precede Play, after which isPlaying would hide the start of the walk. With sound on,
    // repeated calls caption once per start; with sound off the source is not started here, so
    // each call renews the caption.
    if (walkSource && !walkSource->isPlaying()) Caption("caption_footsteps");
    if (_Get_Sound_Status() && walkSource && !walkSource->isPlaying()) walkSource->Play();
}

void SoundManager::StopWalk() {
    if (walkSource && walkSource->isPlaying()) walkSource->Stop();
}

// ---- Music -----------------------------------------------------------------------------------

void SoundManager::PlayMusic(const Ref<engine::AudioClip>& clip) {
    if (!_Get_Music_Status() || !ref_audio_BG) return;
    ref_audio_BG->clip = clip;
    ref_audio_BG->Play();
}

void SoundManager::Play_backGroundMusic() { PlayMusic(BackGroundMusic); }
void SoundManager::Play_backGroundMusicOne() { PlayMusic(BackGroundMusicOne); }
void SoundManager::Play_backGroundMusicTwo() { PlayMusic(BackGroundMusicTwo); }

void SoundManager::Stop_BackGroundMusic() {
    if (!_Get_Music_Status() || !ref_audio_BG) return;
    ref_audio_BG->clip = BackGroundMusic;
    ref_audio_BG->Stop();
}

// Sets the music volume and, if Welcome or phonetalking is raised, schedules its return to full.
// Welcome is tested first and a call lowers just one flag: Welcome restores after 2 seconds,
// phonetalking after 8. With neither raised the new volume stays.
void SoundManager::ChangeVOl(float volValue) {
    if (ref_audio_BG) ref_audio_BG->volume = volValue;
    if (Welcome) {
        Welcome = false;
        StartRoutine(RestoreMusicVolume(2));
    } else if (phonetalking) {
        phonetalking = false;
        StartRoutine(RestoreMusicVolume(8));
    }
}

engine::Routine SoundManager::RestoreMusicVolume(float delay) {
    co_await engine::Wait(delay);
    // Returns to 1, not to the volume held before ChangeVOl.
    if (ref_audio_BG) ref_audio_BG->volume = 1;
}

// Replaces the contents of the given list. foundSources is a member used as a scratch buffer, so
// its contents last only until the next call.
void SoundManager::CollectSceneSources(std::vector<Ref<engine::AudioSource>>& into) {
    engine::Engine::Current().scenes().CollectObjectsOfType(foundSources);
    into.assign(foundSources.begin(), foundSources.end());
}

void SoundManager::ToggleSound(bool state) {
    // Collected afresh so that sources created since the last collection are switched too.
    CollectSceneSources(audioSources);
    for (auto& source : audioSources)
        if (source) source->SetEnabled(state);
}

// ---- Haptics ---------------------------------------------------------------------------------

void SoundManager::Play_Haptics() {
    if (_Get_Haptics_Status()) HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

// ---- Lifecycle -------------------------------------------------------------------------------

void SoundManager::OnCreate() {
    // A later scene's copy goes before it touches a source: the survivor keeps playing.
    if (!ClaimProcessWide()) return;
    // Reuses the object's own source if it has one; either way ref_audio is set from here on.
    engine::AudioSource* own = object().GetComponent<engine::AudioSource>();
    if (!own) {
        engine::Log::Warning("SoundManager on '{}' has no AudioSource; one is added for the cues", object().name);
        own = &object().AddComponent<engine::AudioSource>();
    }
    ref_AudioSourceBG = own;
    ref_audio = own;

    // Runs before the footsteps source is added, so that source is not in audioSources until
    // ToggleSound collects again.
    CollectSceneSources(audioSources);
    engine::AudioSource& footsteps = object().AddComponent<engine::AudioSource>();
    footsteps.clip = walk;
    // Looping keeps the steps going until StopWalk stops them.
    footsteps.loop = true;
    footsteps.playOnAwake = false;
    walkSource = &footsteps;
}

void SoundManager::Start() { Play_backGroundMusic(); }

void SoundManager::Update() {
    CollectSceneSources(AudioListners);
    // Pausing the game sets the time scale to 0; that holds every sound until it resumes.
    engine::AudioListener::SetPaused(engine::Time::timeScale() == 0);
}

}  // namespace game

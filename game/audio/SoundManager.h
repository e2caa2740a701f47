#pragma once
// The one audio player of the game: background music, the short cues, the footstep loop, and
// the sound / music / haptics settings. Process-wide (ProcessWide.h): the first instance survives
// scene loads, a later scene's copy destroys itself. Settings are read from the preference store
// at every call, so a change takes effect at the next cue.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/audio/SoundCaptions.h"
#include "game/core/ProcessWide.h"

#include <string_view>
#include <vector>

namespace game {

class SoundManager final : public ProcessWide<SoundManager, &Game_Controller::soundManager> {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    // Set in the scene.
    Ref<engine::AudioClip> BackGroundMusic;
    Ref<engine::AudioClip> BackGroundMusicOne;
    Ref<engine::AudioClip> BackGroundMusicTwo;
    Ref<engine::AudioClip> buttonSound;
    Ref<engine::AudioClip> pickItem;
    Ref<engine::AudioClip> dropItem;
    Ref<engine::AudioClip> doorOpen;   // held for door cues; nothing plays it yet
    Ref<engine::AudioClip> doorClose;  // held for door cues; nothing plays it yet
    Ref<engine::AudioClip> error;      // held for error cues; nothing plays it yet
    Ref<engine::AudioClip> walk;
    Ref<engine::AudioClip> jumpSound;
    Ref<engine::AudioClip> doorKnock;
    Ref<engine::AudioClip> cash;
    Ref<engine::AudioClip> gameComplete;
    Ref<engine::AudioClip> gameFailed;
    Ref<engine::AudioSource> ref_audio_BG;  // plays the music
    Ref<SoundCaptions> captions;            // optional: captions of the cues on screen
    // One-shot flags for ChangeVOl: which message the music is ducked under.
    bool phonetalking = false;
    bool Welcome = false;

    // Settings: true when the stored value is 0 (an absent key is 0).
    static bool _Get_Sound_Status();
    static bool _Get_Music_Status();
    static bool _Get_Haptics_Status();
    // Values above 1 are stored as 1; 0 and negative values unchanged. Then a button cue.
    void _Set_Sound_Status(int soundValue);
    // Stored like the sound value. No cue.
    void _Set_Haptics_Status(int hapticsValue);
    // Stored unchanged; non-zero stops the music, 0 starts BackGroundMusic.
    void _Set_Music_Status(int musicValue);

    // Cues, silent while sound is off. The first three swap the clip of the manager's own source
    // (cutting what it played); the one-shots overlap.
    void _BtnSound();
    void playGameComplete();
    void playGameFailed();
    void PlayPickItem();
    void PlayDropItem();
    void PlayDoorKnock();
    void PlayJump();
    void PlayCash();
    // Plays whatever the sound setting says.
    void playOneShot(engine::AudioClip* clip);
    void PlayWalk();
    // Stops the footsteps whatever the sound setting says.
    void StopWalk();

    // Music, only while music is on.
    void Play_backGroundMusic();
    void Play_backGroundMusicOne();
    void Play_backGroundMusicTwo();
    void Stop_BackGroundMusic();
    // Sets the music volume; with Welcome (2 s) or phonetalking (8 s) set, clears that flag and
    // brings the volume back to 1 after the wait.
    void ChangeVOl(float volValue);
    // Enables or disables every audio source in the scene.
    void ToggleSound(bool state);

    // Reads the haptics setting and, when it is on, sends a light pulse to the haptic hook.
    void Play_Haptics();

    void OnCreate() override;
    void Start() override;
    void Update() override;

    const Ref<engine::AudioSource>& CueSource() const { return ref_audio; }
    const Ref<engine::AudioSource>& WalkSource() const { return walkSource; }
    const std::vector<Ref<engine::AudioSource>>& SceneSources() const { return AudioListners; }

    static void Reflect();

private:
    static void StoreSetting(std::string_view key, int value);
    void SwapClipAndPlay(const Ref<engine::AudioClip>& clip, std::string_view captionKey);
    void OneShot(const Ref<engine::AudioClip>& clip, std::string_view captionKey);
    void Caption(std::string_view key);
    void PlayMusic(const Ref<engine::AudioClip>& clip);
    // Every source in the scene into `into`, reusing its storage (the refresh runs every frame).
    void CollectSceneSources(std::vector<Ref<engine::AudioSource>>& into);
    engine::Routine RestoreMusicVolume(float delay);

    // Runtime.
    Ref<engine::AudioSource> ref_AudioSourceBG;           // the manager's own source
    Ref<engine::AudioSource> ref_audio;                   // the manager's own source; plays the cues
    std::vector<Ref<engine::AudioSource>> AudioListners;  // every source in the scene, refreshed every frame
    std::vector<Ref<engine::AudioSource>> audioSources;   // every source, collected on creation and by ToggleSound
    Ref<engine::AudioSource> walkSource;                  // the footstep loop
    std::vector<engine::AudioSource*> foundSources;       // scratch of the sources lookup
};

}  // namespace game

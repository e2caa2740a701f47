#include "game/audio/AudioTypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/SoundCaptions.h"
#include "game/audio/SoundManager.h"

namespace game {

void RegisterAudioTypes() {
    using engine::Reflect;

    Reflect<SoundCaptions>("SoundCaptions")
        .Field("panel", &SoundCaptions::panel)
        .Field("captionText", &SoundCaptions::captionText)
        .Field("holdSeconds", &SoundCaptions::holdSeconds);

    Reflect<SoundManager>("SoundManager")
        .Field("BackGroundMusic", &SoundManager::BackGroundMusic)
        .Field("BackGroundMusicOne", &SoundManager::BackGroundMusicOne)
        .Field("BackGroundMusicTwo", &SoundManager::BackGroundMusicTwo)
        .Field("buttonSound", &SoundManager::buttonSound)
        .Field("pickItem", &SoundManager::pickItem)
        .Field("dropItem", &SoundManager::dropItem)
        .Field("doorOpen", &SoundManager::doorOpen)
        .Field("doorClose", &SoundManager::doorClose)
        .Field("error", &SoundManager::error)
        .Field("walk", &SoundManager::walk)
        .Field("jumpSound", &SoundManager::jumpSound)
        .Field("doorKnock", &SoundManager::doorKnock)
        .Field("cash", &SoundManager::cash)
        .Field("gameComplete", &SoundManager::gameComplete)
        .Field("gameFailed", &SoundManager::gameFailed)
        .Field("ref_audio_BG", &SoundManager::ref_audio_BG)
        .Field("captions", &SoundManager::captions)
        .Field("phonetalking", &SoundManager::phonetalking)
        .Field("Welcome", &SoundManager::Welcome)
        .Method("_Set_Sound_Status", &SoundManager::_Set_Sound_Status)
        .Method("_Set_Haptics_Status", &SoundManager::_Set_Haptics_Status)
        .Method("_Set_Music_Status", &SoundManager::_Set_Music_Status)
        .Method("_BtnSound", &SoundManager::_BtnSound)
        .Method("playGameComplete", &SoundManager::playGameComplete)
        .Method("playGameFailed", &SoundManager::playGameFailed)
        .Method("PlayPickItem", &SoundManager::PlayPickItem)
        .Method("PlayDropItem", &SoundManager::PlayDropItem)
        .Method("PlayDoorKnock", &SoundManager::PlayDoorKnock)
        .Method("PlayJump", &SoundManager::PlayJump)
        .Method("PlayCash", &SoundManager::PlayCash)
        .Method("playOneShot", &SoundManager::playOneShot)
        .Method("PlayWalk", &SoundManager::PlayWalk)
        .Method("StopWalk", &SoundManager::StopWalk)
        .Method("Play_backGroundMusic", &SoundManager::Play_backGroundMusic)
        .Method("Play_backGroundMusicOne", &SoundManager::Play_backGroundMusicOne)
        .Method("Play_backGroundMusicTwo", &SoundManager::Play_backGroundMusicTwo)
        .Method("Stop_BackGroundMusic", &SoundManager::Stop_BackGroundMusic)
        .Method("ChangeVOl", &SoundManager::ChangeVOl)
        .Method("ToggleSound", &SoundManager::ToggleSound)
        .Method("Play_Haptics", &SoundManager::Play_Haptics);
}

}  // namespace game

/*
 * Registers the reflection data of the audio components in one call.
 */
#include "game/audio/AudioTypes.h"

#include "game/audio/SoundCaptions.h"
#include "game/audio/SoundManager.h"

namespace game {

void RegisterAudioTypes() {
    SoundCaptions::Reflect();
    SoundManager::Reflect();
}

}  // namespace game

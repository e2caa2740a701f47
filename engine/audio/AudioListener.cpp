/*
 * Passes the game's pause on to Audio, which keeps the flag itself.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioListener::SetPaused(bool paused) { Audio::SetListenerPaused(paused); }
bool AudioListener::paused() { return Audio::listenerPaused(); }

}  // namespace engine

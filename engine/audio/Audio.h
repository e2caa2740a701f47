#pragma once
// The audio device the sources play through is the installed one (AudioDevice::Scope), a null
// device until one is. Output is held while the listener is paused or the application is in the
// background, on whichever device is in use.
#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    static AudioDevice& Device();

    // The game's pause (AudioListener) and the window's focus hold output independently.
    static void SetListenerPaused(bool paused);
    static bool listenerPaused();
    static void SetBackgroundPaused(bool paused);
};

}  // namespace engine

#pragma once
// The audio device the sources play through (a service locator). Until a device is installed,
// sounds go to a null device. Output is held while the listener is paused or the application is
// in the background.
#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

class Audio {
public:
    static AudioDevice& Device();
    // Replaces the device (nullptr: a fresh null device). Sounds playing on the old one end.
    static void SetDevice(std::unique_ptr<AudioDevice> device);

    // The game's pause (AudioListener) and the window's focus hold output independently.
    static void SetListenerPaused(bool paused);
    static bool listenerPaused();
    static void SetBackgroundPaused(bool paused);
};

}  // namespace engine

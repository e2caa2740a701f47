#pragma once
// The audio device the sources play through is the installed one (AudioDevice::Scope), a null
// device until one is. Output is held while the listener is paused or the application is in the
// background, on whichever device is in use. Those holds are the installed Audio's (the game's
// session, a test), else a fallback's.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Service.h"

#include <memory>

namespace engine {

class Audio : public Service<Audio> {
public:
    static std::unique_ptr<Audio> MakeFallback() { return std::make_unique<Audio>(); }

    static AudioDevice& Device();

    // The game's pause (AudioListener) and the window's focus hold output independently.
    static void SetListenerPaused(bool paused);
    static bool listenerPaused();
    static void SetBackgroundPaused(bool paused);

private:
    void Apply(AudioDevice& device);

    bool listenerHeld = false;
    bool backgroundHeld = false;
    // The device the hold was last applied to: one installed since gets it on first use.
    const AudioDevice* heldOn = nullptr;
};

}  // namespace engine

/*
 * Merges two independent holds into one paused state, so output resumes only when both are
 * released.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {

void Audio::Apply(AudioDevice& device) {
    device.SetPaused(listenerHeld || backgroundHeld);
    heldOn = &device;
}

std::unique_ptr<AudioDevice> AudioDevice::MakeFallback() { return std::make_unique<NullAudioDevice>(); }

AudioDevice& Audio::Device() {
    AudioDevice& device = AudioDevice::Current();
    // A device installed since the last Apply differs from heldOn, so it receives the holds here,
    // before the caller can play on it.
    if (Audio& state = Current(); state.heldOn != &device) state.Apply(device);
    return device;
}

void Audio::SetListenerPaused(bool paused) {
    Current().listenerHeld = paused;
    Current().Apply(AudioDevice::Current());
}

bool Audio::listenerPaused() { return Current().listenerHeld; }

void Audio::SetBackgroundPaused(bool paused) {
    Current().backgroundHeld = paused;
    Current().Apply(AudioDevice::Current());
}

}  // namespace engine

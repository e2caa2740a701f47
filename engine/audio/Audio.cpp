#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

struct State {
    bool listenerPaused = false;
    bool backgroundPaused = false;
    // The device the hold was last applied to: one installed since gets it on first use.
    const AudioDevice* heldOn = nullptr;

    void Apply(AudioDevice& device) {
        device.SetPaused(listenerPaused || backgroundPaused);
        heldOn = &device;
    }
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::MakeFallback() { return std::make_unique<NullAudioDevice>(); }

AudioDevice& Audio::Device() {
    AudioDevice& device = AudioDevice::Current();
    if (State& state = Current(); state.heldOn != &device) state.Apply(device);
    return device;
}

void Audio::SetListenerPaused(bool paused) {
    Current().listenerPaused = paused;
    Current().Apply(AudioDevice::Current());
}

bool Audio::listenerPaused() { return Current().listenerPaused; }

void Audio::SetBackgroundPaused(bool paused) {
    Current().backgroundPaused = paused;
    Current().Apply(AudioDevice::Current());
}

}  // namespace engine

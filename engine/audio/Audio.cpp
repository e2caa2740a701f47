#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    bool listenerPaused = false;
    bool backgroundPaused = false;

    void Apply() const { device->SetPaused(listenerPaused || backgroundPaused); }
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

AudioDevice& Audio::Device() { return *Current().device; }

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    State& state = Current();
    state.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    state.Apply();
}

void Audio::SetListenerPaused(bool paused) {
    Current().listenerPaused = paused;
    Current().Apply();
}

bool Audio::listenerPaused() { return Current().listenerPaused; }

void Audio::SetBackgroundPaused(bool paused) {
    Current().backgroundPaused = paused;
    Current().Apply();
}

}  // namespace engine

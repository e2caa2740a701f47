#pragma once
// What one run of the engine keeps of the application and the device: the log, the frame rate
// it aims for and its identifier, the quality levels, the input state and the audio's holds. Whoever
// runs the engine (the game's session, a test's fixture) owns one; it serves while it lives, and
// the next run starts from the defaults. The wall clock and the run's tape are not in it: a
// replay and a recording install their own around the session.
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

class SessionServices {
public:
    SessionServices() = default;
    SessionServices(const SessionServices&) = delete;
    SessionServices& operator=(const SessionServices&) = delete;

private:
    // First in and last out: everything after it may log until it goes.
    Log log;
    Log::Scope logInstalled{log};
    Application application;
    Application::Scope applicationInstalled{application};
    QualitySettings quality;
    QualitySettings::Scope qualityInstalled{quality};
    InputState input;
    InputState::Scope inputInstalled{input};
    Audio audio;
    Audio::Scope audioInstalled{audio};
};

}  // namespace engine

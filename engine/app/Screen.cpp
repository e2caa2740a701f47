/*
 * Answers questions about the display through the current platform and, while a run is recorded,
 * puts each of the four answers on the tape's Display channel. A replay takes the entries back in
 * the order they were asked, so adding, dropping or reordering a query shifts the answers of those
 * after it. The drawing size comes from the input state instead, and resolution switches go
 * straight to the platform.
 */
#include "engine/app/Screen.h"

#include "engine/app/Platform.h"
#include "engine/app/TapePlatform.h"
#include "engine/core/RunTape.h"
#include "engine/input/Input.h"

namespace engine {

int Screen::width() { return int(Input::screenSize().x); }
int Screen::height() { return int(Input::screenSize().y); }
// The display's answers depend on the machine, so a recorded run keeps them (TapePlatform replays them).
std::vector<Resolution> Screen::resolutions() {
    std::vector<Resolution> modes = Platform::Current().SupportedResolutions();
    if (RunTape::Recording()) RunTape::Record(TapeChannel::Display, TapePlatform::Encode(modes));
    return modes;
}

Resolution Screen::currentResolution() {
    const Resolution mode = Platform::Current().CurrentResolution();
    // Written as a list of one, since the replay takes a single mode only from a list of exactly
    // that length.
    if (RunTape::Recording()) RunTape::Record(TapeChannel::Display, TapePlatform::Encode(std::vector<Resolution>{mode}));
    return mode;
}

bool Screen::fullScreen() {
    const bool full = Platform::Current().fullScreen();
    if (RunTape::Recording()) RunTape::Record(TapeChannel::Display, TapePlatform::Encode(full));
    return full;
}

std::string Screen::fittingQualityLevel() {
    std::string level = Platform::Current().FittingQualityLevel();
    if (RunTape::Recording()) RunTape::Record(TapeChannel::Display, level);
    return level;
}

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    Platform::Current().SetResolution({width, height, refreshRate}, fullScreen);
}

}  // namespace engine

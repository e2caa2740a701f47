#include "engine/app/Screen.h"

#include "engine/app/Platform.h"
#include "engine/input/Input.h"

namespace engine {

int Screen::width() { return int(Input::screenSize().x); }
int Screen::height() { return int(Input::screenSize().y); }
std::vector<Resolution> Screen::resolutions() { return Platform::Current().SupportedResolutions(); }
Resolution Screen::currentResolution() { return Platform::Current().CurrentResolution(); }
bool Screen::fullScreen() { return Platform::Current().fullScreen(); }

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    Platform::Current().SetResolution({width, height, refreshRate}, fullScreen);
}

}  // namespace engine

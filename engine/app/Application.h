#pragma once
// The running application as the game sees it: quitting, the frame rate it aims for, opening an
// external page, and its identifier (the store page is formed from it). The application in use is
// the installed one (the game's session, a test), else a fallback with the defaults.
#include "engine/core/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Application : public Service<Application> {
public:
    static std::unique_ptr<Application> MakeFallback() { return std::make_unique<Application>(); }

    // Frames per second the window loop paces itself to; 0 or less follows the display.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Through the engine's normal quit path: quit notices at the end of the frame.
    static void Quit();

    // Opens an http or https address in the desktop's browser (without a shell). Anything else
    // is refused with a warning line. False when refused.
    static bool OpenURL(std::string_view address);

    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);

private:
    int frameRateTarget = -1;
    std::string applicationIdentifier = "com.curbside.game";
};

// An absolute http or https address with a host, no blanks and no control characters.
bool IsOpenablePageAddress(std::string_view address);

}  // namespace engine

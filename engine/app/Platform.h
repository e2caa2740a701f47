#pragma once
// What the Screen and Application facades ask of whatever runs the game: the desktop window, or
// nothing at all in headless runs (the default), which keeps a fixed set of display modes and
// never starts a browser.
#include "engine/app/Resolution.h"
#include "engine/core/Service.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Platform::Current() is the installed one (a window installs itself while it lives), else the
// headless platform.
class Platform : public Service<Platform> {
public:
    virtual ~Platform() = default;

    // Smallest first, without repeats.
    virtual std::vector<Resolution> SupportedResolutions() const = 0;
    // The display's own mode (not the window's size).
    virtual Resolution CurrentResolution() const = 0;
    virtual bool fullScreen() const = 0;
    virtual void SetResolution(const Resolution& resolution, bool fullScreen) = 0;
    // An address already checked to be http or https.
    virtual void OpenPage(const std::string& address) = 0;
    // The built-in quality level that suits the machine's renderer; empty where nothing is drawn.
    virtual std::string FittingQualityLevel() const { return {}; }

    static std::unique_ptr<Platform> MakeFallback();
};

class HeadlessPlatform final : public Platform {
public:
    std::vector<Resolution> SupportedResolutions() const override;
    Resolution CurrentResolution() const override;
    bool fullScreen() const override { return isFullScreen; }
    // Takes the size as the screen's (so layouts follow), like a window would.
    void SetResolution(const Resolution& resolution, bool fullScreen) override;
    // Logged, not launched: a headless run has nobody to look at a browser.
    void OpenPage(const std::string& address) override;

private:
    bool isFullScreen = false;
};

}  // namespace engine

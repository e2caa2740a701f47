#pragma once
// The platform of a windowed run: display modes and resolution switches through the window,
// pages through the desktop's opener (xdg-open), started without a shell.
#include "engine/app/Platform.h"

namespace engine {

class Window;

class WindowPlatform final : public Platform {
public:
    // While it lives it is Platform::Current().
    explicit WindowPlatform(Window& window);

    std::vector<Resolution> SupportedResolutions() const override;
    Resolution CurrentResolution() const override;
    bool fullScreen() const override;
    void SetResolution(const Resolution& resolution, bool fullScreen) override;
    void OpenPage(const std::string& address) override;
    // From the OpenGL renderer's name and the cores the game may use.
    std::string FittingQualityLevel() const override;

    // A screenshot run keeps the size it was asked for, whatever the game switches to.
    void LockSize(bool locked) { sizeLocked = locked; }

private:
    Window& window;
    bool sizeLocked = false;
    Scope installed{*this};
};

}  // namespace engine

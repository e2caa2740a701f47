#pragma once
// The platform of a replay: it answers the display questions as the recorded run's platform
// answered them (they are on the tape, kept by the Screen facade), and a resolution switch does
// what it did there: a headless run takes the size as the screen's at once, a window's new size
// comes later as a recorded window event. Pages are never opened; a headless run's log line is
// written as it was.
#include "engine/app/Platform.h"

namespace engine {

class TapePlatform final : public Platform {
public:
    explicit TapePlatform(bool recordedInWindow) : inWindow(recordedInWindow) {}

    std::vector<Resolution> SupportedResolutions() const override;
    Resolution CurrentResolution() const override;
    bool fullScreen() const override;
    void SetResolution(const Resolution& resolution, bool fullScreen) override;
    void OpenPage(const std::string& address) override;
    std::string FittingQualityLevel() const override;

    // The tape's form of the answers (the Screen facade records with these).
    static std::string Encode(const std::vector<Resolution>& resolutions);
    static std::string Encode(bool fullScreen);

private:
    bool inWindow;
    HeadlessPlatform headless;  // answers once the tape has none left
};

}  // namespace engine

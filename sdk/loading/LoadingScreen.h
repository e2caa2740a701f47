#pragma once
// The loading-screen kit: loads a scene behind a named loading style. The style is a template
// under "Loading Screens/" in the resources; a copy of it covers everything while the scene loads
// and for at least the settings' minimum time, then goes away.
#include <string>

namespace sdk {

class LoadingScreen {
public:
    // An unknown style loads the scene without a screen, with a warning; an unknown scene is an
    // error and the current scene stays.
    static void LoadScene(const std::string& sceneName, const std::string& loadingStyle);
};

}  // namespace sdk

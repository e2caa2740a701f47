#pragma once
// Hands a scene change to the loading-screen kit, behind the loading style of the chosen mode
// ("TrashLoading", "WeedLoading") or one named by the caller ("SplashLoading").
#include "engine/core/Component.h"

#include <string>

namespace game {

class AdvancedLoadingController final : public engine::Component {
public:
    // The style follows "selectedModeKey"; any other stored value logs "Not a valid mode" and
    // loads nothing. A scene missing from the build list logs an error and the current one stays.
    void StartLoading(const std::string& sceneType);
    void StartLoadingType(const std::string& sceneType, const std::string& loadingType);

    static void Reflect();
};

}  // namespace game

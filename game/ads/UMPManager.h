#pragma once
// The first scene's consent step: refresh the player's consent information, show the consent
// form where the law asks for it, then load "Splash". Every path ends in "Splash", so a consent
// failure never stops the game; it only leaves ads without consent.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace game {

class UMPManager final : public engine::Component {
public:
    static constexpr const char* kNextScene = "Splash";

    UMPManager();

    // Hashed ids of the devices that get the debug consent flow (the settings' test devices).
    std::vector<std::string> testDeviceIds;

    void Start() override;

    static void Reflect();

private:
    void ShowFormIfRequired();
};

}  // namespace game

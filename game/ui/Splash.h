#pragma once
// The splash scene: on its first frame the main menu loads behind the "SplashLoading" style.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdvancedLoadingController;

class Splash final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<AdvancedLoadingController> loading_screen;

    void Start() override;

    static void Reflect();
};

}  // namespace game

#pragma once
// Slides the play scene's HUD off the screen edges and back: for conversations and the dump zone.
// Every element leaves through the edge it is anchored to (a centred one in its own usual
// direction); the variants differ only in what they spare.
// The touch controls are off while the HUD is out. It also carries the HUD's home button.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class UIRect;
}  // namespace engine

namespace game {

class AdvancedLoadingController;

class MainMenuUI final : public engine::Component {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    // Set in the scene.
    Ref<engine::Button> trunkButton, settingsButton, mobileButton, cartButton, homeButton;
    Ref<engine::UIRect> objectPanel, timePanel, cashPanel, trashcounterPanel, playerLevelPanel, mainPanel;
    Ref<engine::UIRect> cf2Panel;  // the touch controls: only switched on and off
    float moveDuration = 0.5f;     // seconds
    float offscreenOffset = 800;   // canvas units
    engine::Ease easeOutType = engine::Ease::InOutQuad;
    engine::Ease easeInType = engine::Ease::InOutQuad;
    Ref<AdvancedLoadingController> advancedLoadingController;

    void AnimateOutAll();
    void AnimateInAll();
    void AnimateOutAll_ExceptMain();
    void AnimateInAll_ExceptMain();
    void AnimateOutAll_ExceptTrunkButton();
    void AnimateInAll_ExceptTrunkButton();
    void AnimateOutAll_ExceptMainAndTrunkButton();
    void AnimateInAll_ExceptMainAndTrunkButton();

    // Back to the main menu behind the homeward loading style, with the Home interstitial.
    static constexpr std::string_view kHomeLoadingStyle = "HomeLoading";
    void HomeBtn_OnClick();
    void ShowInterstitialAd();

    // For the HUD's own buttons.
    void OnClick_HideMenu() { AnimateOutAll(); }
    void OnClick_ShowMenu() { AnimateInAll(); }
    void OnClick_HideMenu_WithoutMainPanel() { AnimateOutAll_ExceptMain(); }
    void OnClick_ShowMenu_WithoutMainPanel() { AnimateInAll_ExceptMain(); }

    void OnCreate() override;

    static void Reflect();

private:
    // Each element's resting anchored position, recorded on creation, with the way it leaves the
    // screen.
    struct Resting {
        Ref<engine::UIRect> rect;
        engine::Vector2 position{0, 0};
        engine::Vector2 exitDirection{0, 0};
    };
    struct Spared {
        bool mainPanel = false;
        bool trunkButton = false;
    };
    void SlideOut(Spared spared, float mainPanelDuration);
    void SlideBack(Spared spared);
    bool IsSpared(const Resting& element, Spared spared) const;
    void SetTouchControls(bool on);

    std::vector<Resting> _originalPanelPositions;
    std::vector<Resting> _originalButtonPositions;
};

}  // namespace game

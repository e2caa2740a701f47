/*
 * Moves HUD elements between a recorded resting position and a point off the screen. OnCreate
 * stores each assigned element's position with an exit direction worked out from its anchors, so
 * it has to run while the layout is at rest. The animate methods only choose what to spare and
 * pass that to SlideOut or SlideBack. Both aim from the stored position, not the current one, so
 * repeated or interrupted slides do not drift.
 */
#include "game/ui/MainMenuUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITweens.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/core/Game_Controller.h"
#include "game/ui/AdvancedLoadingController.h"
#include "game/ui/SceneNames.h"
#include "engine/core/Log.h"

#include <cmath>

namespace game {

namespace {
// Positive y is up, and each vector has length 1, so offscreenOffset alone sets how far an element
// travels.
constexpr engine::Vector2 kUp{0, 1};
constexpr engine::Vector2 kRight{1, 0};
constexpr engine::Vector2 kDown{0, -1};
// In AnimateOutAll the main panel leaves in this time whatever moveDuration says.
constexpr float kMainPanelOutAll = 0.5f;

float SignOf(float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

// An element leaves through the screen edge its anchor holds on to, so it never crosses the
// screen on its way out: pinned to the top centre it goes up, to the left middle it goes left.
// Pinned to a corner it keeps the axis of `usual` but heads for its own side; a centred element
// goes the `usual` way.
engine::Vector2 ExitDirection(const engine::UIRect& rect, engine::Vector2 usual) {
    // The midpoint of the anchors, measured from the parent's centre. A top-centre anchor (0.5, 1)
    // gives (0, 0.5), so the element goes up. Anchors stretched from 0 to 1 on both axes give (0,
    // 0) and count as centred.
    const engine::Vector2 side = (rect.anchorMin + rect.anchorMax) * 0.5f - engine::Vector2(0.5f, 0.5f);
    const float across = std::abs(side.x), upDown = std::abs(side.y);
    if (across > upDown) return {SignOf(side.x), 0};
    if (upDown > across) return {0, SignOf(side.y)};
    // Both distances are equal by now, so one being 0 means both are.
    if (across == 0) return usual;
    // A top-left anchor gives (-0.5, 0.5): with a usual direction of kRight the element leaves to
    // the left, with kUp it leaves upward.
    return usual.x != 0 ? engine::Vector2{SignOf(side.x), 0} : engine::Vector2{0, SignOf(side.y)};
}
}  // namespace

void MainMenuUI::OnCreate() {
    Game_Controller::Instance().mainMenuUI = this;
    const auto record = [](std::vector<Resting>& into, engine::UIRect* rect, engine::Vector2 direction) {
        // Elements not set in the scene are left out here, so no slide touches them.
        if (rect) into.push_back({rect, rect->anchoredPosition, ExitDirection(*rect, direction)});
    };
    const auto rectOf = [](const Ref<engine::Button>& button) {
        return button ? button->GetComponent<engine::UIRect>() : nullptr;
    };
    record(_originalPanelPositions, objectPanel.get(), kRight);
    record(_originalPanelPositions, timePanel.get(), kUp);
    record(_originalPanelPositions, cashPanel.get(), kRight);
    record(_originalPanelPositions, trashcounterPanel.get(), kUp);
    record(_originalPanelPositions, playerLevelPanel.get(), kRight);
    record(_originalPanelPositions, mainPanel.get(), kDown);
    record(_originalButtonPositions, rectOf(trunkButton), kRight);
    record(_originalButtonPositions, rectOf(settingsButton), kUp);
    record(_originalButtonPositions, rectOf(homeButton), kUp);
    record(_originalButtonPositions, rectOf(mobileButton), kUp);
    record(_originalButtonPositions, rectOf(cartButton), kUp);
}

bool MainMenuUI::IsSpared(const Resting& element, Spared spared) const {
    if (spared.mainPanel && element.rect.get() == mainPanel.get()) return true;
    // The lists hold rects, not buttons, so the trunk button's rect is looked up again for the
    // comparison. An unset button spares nothing.
    return spared.trunkButton && trunkButton && element.rect.get() == trunkButton->GetComponent<engine::UIRect>();
}

void MainMenuUI::SlideOut(Spared spared, float mainPanelDuration) {
    for (const auto* list : {&_originalPanelPositions, &_originalButtonPositions})
        for (const Resting& element : *list) {
            if (!element.rect || IsSpared(element, spared)) continue;
            const float duration = element.rect.get() == mainPanel.get() ? mainPanelDuration : moveDuration;
            // With an offset of 800, an element resting at (0, -40) that leaves upward ends at (0,
            // 760).
            engine::Tweens::MoveAnchored(*element.rect, element.position + element.exitDirection * offscreenOffset,
                                         duration)
                .SetEase(easeOutType);
        }
    SetTouchControls(false);
}

void MainMenuUI::SlideBack(Spared spared) {
    for (const auto* list : {&_originalPanelPositions, &_originalButtonPositions})
        for (const Resting& element : *list) {
            if (!element.rect || IsSpared(element, spared)) continue;
            // An element that never left is simply moved to where it already is, so sliding back
            // more than went out does no harm.
            engine::Tweens::MoveAnchored(*element.rect, element.position, moveDuration).SetEase(easeInType);
        }
    SetTouchControls(true);
}

void MainMenuUI::SetTouchControls(bool on) {
    // Takes effect at the call, not when the slides end, so on the way back the controls are on
    // while the HUD is still moving.
    if (cf2Panel) cf2Panel->object().SetActive(on);
}

void MainMenuUI::HomeBtn_OnClick() {
    // The mode's own card would announce the street again on the way out of it.
    if (advancedLoadingController)
        advancedLoadingController->StartLoadingType(std::string(scenes::MainMenu), std::string(kHomeLoadingStyle));
    else engine::Log::Error("MainMenuUI: advancedLoadingController is not set; the home button cannot load the menu");
    ShowInterstitialAd();
}

void MainMenuUI::ShowInterstitialAd() {
    AppLovinAndAdmobManager::RequestInterstitial(AppLovinAndAdmobManager::InterstitialAdPlacement::Home);
}

// Only the way out uses the fixed main panel time; AnimateInAll brings every element back in
// moveDuration.
void MainMenuUI::AnimateOutAll() { SlideOut({}, kMainPanelOutAll); }
void MainMenuUI::AnimateInAll() { SlideBack({}); }
// The main panel is spared, so the duration passed for it goes unused.
void MainMenuUI::AnimateOutAll_ExceptMain() { SlideOut({.mainPanel = true}, moveDuration); }
void MainMenuUI::AnimateInAll_ExceptMain() { SlideBack({.mainPanel = true}); }
// Here the main panel does leave, but in moveDuration like the rest.
void MainMenuUI::AnimateOutAll_ExceptTrunkButton() { SlideOut({.trunkButton = true}, moveDuration); }
void MainMenuUI::AnimateInAll_ExceptTrunkButton() { SlideBack({.trunkButton = true}); }
// Undone by its own counterpart below or by AnimateInAll; a variant that spares more would leave
// some elements off the screen.
void MainMenuUI::AnimateOutAll_ExceptMainAndTrunkButton() {
    SlideOut({.mainPanel = true, .trunkButton = true}, moveDuration);
}
void MainMenuUI::AnimateInAll_ExceptMainAndTrunkButton() { SlideBack({.mainPanel = true, .trunkButton = true}); }

}  // namespace game

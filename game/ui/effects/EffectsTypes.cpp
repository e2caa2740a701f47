#include "game/ui/effects/EffectsTypes.h"

#include "engine/anim/AnimatorController.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/ui/AdvancedLoadingController.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/effects/AlphaChange.h"
#include "game/ui/effects/ArrowPointer.h"
#include "game/ui/effects/ArrowPointerScale.h"
#include "game/ui/effects/ButtonClickAnimator.h"
#include "game/ui/effects/Dialoge_Animator.h"
#include "game/ui/effects/ImageFader.h"
#include "game/ui/effects/UIImageBlurController.h"
#include "game/ui/effects/ObjectiveData.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"
#include "game/ui/effects/PanelAnimator.h"
#include "game/ui/effects/PanelBounceAnimator.h"
#include "game/ui/effects/PanelRotateFadeIn.h"
#include "game/ui/effects/PanelSlideInAnimator.h"
#include "game/ui/effects/PopupManager.h"
#include "game/ui/effects/TextHandler.h"

namespace game {

namespace {

void RegisterPanelAnimators() {
    using engine::Reflect;

    Reflect<PanelAnimator>("PanelAnimator")
        .Field("duration", &PanelAnimator::duration)
        .Field("easeType", &PanelAnimator::easeType)
        .Field("onCloseComplete", &PanelAnimator::onCloseComplete)
        .Method("AnimateIn", &PanelAnimator::AnimateIn)
        .Method("AnimateOut", &PanelAnimator::AnimateOut);

    Reflect<PanelBounceAnimator>("PanelBounceAnimator")
        .Field("duration", &PanelBounceAnimator::duration)
        .Field("overshoot", &PanelBounceAnimator::overshoot)
        .Field("easeType", &PanelBounceAnimator::easeType)
        .Method("AnimateIn", &PanelBounceAnimator::AnimateIn);

    Reflect<PanelRotateFadeIn>("PanelRotateFadeIn")
        .Field("duration", &PanelRotateFadeIn::duration)
        .Field("startRotation", &PanelRotateFadeIn::startRotation)
        .Field("easeType", &PanelRotateFadeIn::easeType)
        .Method("AnimateIn", &PanelRotateFadeIn::AnimateIn);

    Reflect<PanelSlideInAnimator>("PanelSlideInAnimator")
        .Field("duration", &PanelSlideInAnimator::duration)
        .Field("slideFrom", &PanelSlideInAnimator::slideFrom)
        .Field("easeType", &PanelSlideInAnimator::easeType)
        .Field("openCompleteDelay", &PanelSlideInAnimator::openCompleteDelay)
        .Field("closeCompleteDelay", &PanelSlideInAnimator::closeCompleteDelay)
        .Field("onOpenComplete", &PanelSlideInAnimator::onOpenComplete)
        .Field("onCloseComplete", &PanelSlideInAnimator::onCloseComplete)
        .Method("AnimateIn", &PanelSlideInAnimator::AnimateIn)
        .Method("AnimateOut", &PanelSlideInAnimator::AnimateOut);
}

void RegisterPointersAndButtons() {
    using engine::Reflect;
    using engine::ReflectEnum;
    using MoveDirection = ArrowPointer::MoveDirection;
    using ScaleDirection = ArrowPointerScale::ScaleDirection;

    Reflect<ButtonClickAnimator>("ButtonClickAnimator")
        .Field("pressedScale", &ButtonClickAnimator::pressedScale)
        .Field("animationDuration", &ButtonClickAnimator::animationDuration)
        .Field("easeType", &ButtonClickAnimator::easeType)
        .Field("enableSound", &ButtonClickAnimator::enableSound)
        .Field("enableHaptics", &ButtonClickAnimator::enableHaptics)
        .Method("PlayClickAnimation", &ButtonClickAnimator::PlayClickAnimation);

    ReflectEnum<MoveDirection>("ArrowPointer.MoveDirection",
                               {{"X", MoveDirection::X}, {"Y", MoveDirection::Y}, {"Both", MoveDirection::Both}});
    Reflect<ArrowPointer>("ArrowPointer")
        .Field("moveDirection", &ArrowPointer::moveDirection)
        .Field("moveDistance", &ArrowPointer::moveDistance)
        .Field("duration", &ArrowPointer::duration);

    ReflectEnum<ScaleDirection>("ArrowPointerScale.ScaleDirection",
                                {{"X", ScaleDirection::X}, {"Y", ScaleDirection::Y}, {"Both", ScaleDirection::Both}});
    Reflect<ArrowPointerScale>("ArrowPointerScale")
        .Field("scaleDirection", &ArrowPointerScale::scaleDirection)
        .Field("scaleAmount", &ArrowPointerScale::scaleAmount)
        .Field("duration", &ArrowPointerScale::duration);
}

void RegisterScreenEffects() {
    using engine::Reflect;

    Reflect<UIImageBlurController>("UIImageBlurController").Field("blurStrength", &UIImageBlurController::blurStrength);
    Reflect<ImageFader>("ImageFader")
        .Field("fadeDuration", &ImageFader::fadeDuration)
        .Method("FadeIn", &ImageFader::FadeIn)
        .Method("FadeOut", &ImageFader::FadeOut);

    Reflect<AlphaChange>("AlphaChange")
        .Field("imageToChange", &AlphaChange::imageToChange)
        .Field("targetAlpha", &AlphaChange::targetAlpha)
        .Method("StartAlphaChange", &AlphaChange::StartAlphaChange);

    using DialogeAnim = Dialoge_Animator::Dialoge_Anim;
    engine::ReflectEnum<DialogeAnim>("Dialoge_Animator.Dialoge_Anim", {{"none", DialogeAnim::none},
                                                                        {"itself", DialogeAnim::itself},
                                                                        {"other", DialogeAnim::other}});
    Reflect<Dialoge_Animator>("Dialoge_Animator")
        .Field("dialoge_Anim", &Dialoge_Animator::dialoge_Anim)
        .Field("ref_Dialoge", &Dialoge_Animator::ref_Dialoge)
        .Field("ref_Animators", &Dialoge_Animator::ref_Animators);
}

void RegisterHudMessages() {
    using engine::Reflect;

    Reflect<ObjectiveData>("ObjectiveData").Field("objectiveTexts", &ObjectiveData::objectiveTexts);

    Reflect<ObjectivePanelHighlighter>("ObjectivePanelHighlighter")
        .Field("parentImage", &ObjectivePanelHighlighter::parentImage)
        .Field("panelTransform", &ObjectivePanelHighlighter::panelTransform)
        .Field("objectiveText", &ObjectivePanelHighlighter::objectiveText)
        .Field("objectiveData", &ObjectivePanelHighlighter::objectiveData)
        .Field("canvasGroup", &ObjectivePanelHighlighter::canvasGroup)
        .Field("focusArea", &ObjectivePanelHighlighter::focusArea)
        .Method("PlayFocusAnimation", &ObjectivePanelHighlighter::PlayFocusAnimation)
        .Method("ActivateObjective", &ObjectivePanelHighlighter::ActivateObjective)
        .Method("ChangeObjective", &ObjectivePanelHighlighter::ChangeObjective);

    Reflect<TextHandler>("TextHandler")
        .Field("displaySpeed", &TextHandler::displaySpeed)
        .Field("maxCharactersPerLine", &TextHandler::maxCharactersPerLine);

    Reflect<PopupManager>("PopupManager")
        .Field("popupPanel", &PopupManager::popupPanel)
        .Field("popupText", &PopupManager::popupText)
        .Method("ShowPopup", &PopupManager::ShowPopup)
        .Method("HidePopup", &PopupManager::HidePopup);
}

void RegisterHudSlides() {
    using engine::Reflect;

    Reflect<MainMenuUI>("MainMenuUI")
        .Field("trunkButton", &MainMenuUI::trunkButton)
        .Field("settingsButton", &MainMenuUI::settingsButton)
        .Field("mobileButton", &MainMenuUI::mobileButton)
        .Field("cartButton", &MainMenuUI::cartButton)
        .Field("homeButton", &MainMenuUI::homeButton)
        .Field("objectPanel", &MainMenuUI::objectPanel)
        .Field("timePanel", &MainMenuUI::timePanel)
        .Field("cashPanel", &MainMenuUI::cashPanel)
        .Field("trashcounterPanel", &MainMenuUI::trashcounterPanel)
        .Field("playerLevelPanel", &MainMenuUI::playerLevelPanel)
        .Field("mainPanel", &MainMenuUI::mainPanel)
        .Field("cf2Panel", &MainMenuUI::cf2Panel)
        .Field("moveDuration", &MainMenuUI::moveDuration)
        .Field("offscreenOffset", &MainMenuUI::offscreenOffset)
        .Field("easeOutType", &MainMenuUI::easeOutType)
        .Field("easeInType", &MainMenuUI::easeInType)
        .Field("advancedLoadingController", &MainMenuUI::advancedLoadingController)
        .Method("HomeBtn_OnClick", &MainMenuUI::HomeBtn_OnClick)
        .Method("ShowInterstitialAd", &MainMenuUI::ShowInterstitialAd)
        .Method("AnimateOutAll", &MainMenuUI::AnimateOutAll)
        .Method("AnimateInAll", &MainMenuUI::AnimateInAll)
        .Method("AnimateOutAll_ExceptMain", &MainMenuUI::AnimateOutAll_ExceptMain)
        .Method("AnimateInAll_ExceptMain", &MainMenuUI::AnimateInAll_ExceptMain)
        .Method("AnimateOutAll_ExceptTrunkButton", &MainMenuUI::AnimateOutAll_ExceptTrunkButton)
        .Method("AnimateInAll_ExceptTrunkButton", &MainMenuUI::AnimateInAll_ExceptTrunkButton)
        .Method("AnimateOutAll_ExceptMainAndTrunkButton", &MainMenuUI::AnimateOutAll_ExceptMainAndTrunkButton)
        .Method("AnimateInAll_ExceptMainAndTrunkButton", &MainMenuUI::AnimateInAll_ExceptMainAndTrunkButton)
        .Method("OnClick_HideMenu", &MainMenuUI::OnClick_HideMenu)
        .Method("OnClick_ShowMenu", &MainMenuUI::OnClick_ShowMenu)
        .Method("OnClick_HideMenu_WithoutMainPanel", &MainMenuUI::OnClick_HideMenu_WithoutMainPanel)
        .Method("OnClick_ShowMenu_WithoutMainPanel", &MainMenuUI::OnClick_ShowMenu_WithoutMainPanel);
}

}  // namespace

void RegisterEffectsTypes() {
    RegisterPanelAnimators();
    RegisterPointersAndButtons();
    RegisterScreenEffects();
    RegisterHudMessages();
    RegisterHudSlides();
}

}  // namespace game

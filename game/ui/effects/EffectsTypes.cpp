/*
 * Gathers the effect types in one place and runs the static Reflect of each, so a single call
 * registers them all.
 */
#include "game/ui/effects/EffectsTypes.h"

#include "game/ui/effects/AlphaChange.h"
#include "game/ui/effects/ArrowPointer.h"
#include "game/ui/effects/ArrowPointerScale.h"
#include "game/ui/effects/ButtonClickAnimator.h"
#include "game/ui/effects/Dialoge_Animator.h"
#include "game/ui/effects/ImageFader.h"
#include "game/ui/effects/ObjectiveData.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"
#include "game/ui/effects/PanelAnimator.h"
#include "game/ui/effects/PanelBounceAnimator.h"
#include "game/ui/effects/PanelRotateFadeIn.h"
#include "game/ui/effects/PanelSlideInAnimator.h"
#include "game/ui/effects/PopupManager.h"
#include "game/ui/effects/TextHandler.h"
#include "game/ui/effects/UIImageBlurController.h"

namespace game {

// Reflect is static, so no component has to exist yet. A new effect needs both its include above
// and a call here, or its fields and methods stay unknown to reflection. PanelFades has no entry
// because it holds free functions only.
void RegisterEffectsTypes() {
    PanelAnimator::Reflect();
    PanelBounceAnimator::Reflect();
    PanelRotateFadeIn::Reflect();
    PanelSlideInAnimator::Reflect();
    ButtonClickAnimator::Reflect();
    ArrowPointer::Reflect();
    ArrowPointerScale::Reflect();
    UIImageBlurController::Reflect();
    ImageFader::Reflect();
    AlphaChange::Reflect();
    Dialoge_Animator::Reflect();
    ObjectiveData::Reflect();
    ObjectivePanelHighlighter::Reflect();
    TextHandler::Reflect();
    PopupManager::Reflect();
}

}  // namespace game

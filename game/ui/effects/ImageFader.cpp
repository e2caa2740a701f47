/*
 * Fades a canvas group to uncover a scene at its start and to cover it before the active scene is
 * loaded again. Start runs FadeOut, which ends by deactivating the object; FadeIn reactivates it,
 * fades the other way and reloads on completion.
 */
#include "game/ui/effects/ImageFader.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/core/Game_Controller.h"
#include "game/ui/effects/PanelFades.h"

namespace game {

void ImageFader::OnCreate() {
    Game_Controller::Instance().imageFader = this;
    canvasGroup = &panel::OwnCanvasGroup(*this);
}

void ImageFader::FadeOut() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    panel::SetTouchable(*canvasGroup, false);
    const engine::Ref<ImageFader> self(this);
    engine::Tweens::Fade(*canvasGroup, 0, fadeDuration).OnComplete([self] {
        if (self) self->object().SetActive(false);
    });
}

void ImageFader::FadeIn() {
    if (!canvasGroup) return;
    // FadeOut left the object inactive, so it has to be switched on before the cover can show.
    object().SetActive(true);
    canvasGroup->alpha = 0;
    panel::SetTouchable(*canvasGroup, false);
    engine::CanvasGroup& group = *canvasGroup;
    engine::Tweens::Fade(group, 1, fadeDuration).OnComplete([&group] {
        // The cover takes touches just before the load is requested, so the old scene's controls
        // beneath it get none.
        panel::SetTouchable(group, true);
        auto& scenes = engine::Engine::Current().scenes();
        scenes.LoadScene(scenes.ActiveSceneBuildIndex());
    });
}

void ImageFader::Reflect() {
    engine::Reflect<ImageFader>("ImageFader")
        .Field("fadeDuration", &ImageFader::fadeDuration)
        .Method("FadeIn", &ImageFader::FadeIn)
        .Method("FadeOut", &ImageFader::FadeOut);
}

}  // namespace game

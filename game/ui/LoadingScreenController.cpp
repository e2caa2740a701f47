/*
 * Runs the panel as a chain of tweens, each started from the completion callback of the one
 * before, with the scenario as the last link. The bar is purely timed: it does not follow real
 * loading, and a scene is requested only at the end. The callbacks hold a Ref to the component and
 * test it before going on. The canvas group that OnEnable finds or adds carries both the fades and
 * the input switch, so the later steps depend on it.
 */
#include "game/ui/LoadingScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITweens.h"
#include "game/core/PrefKeys.h"
#include "game/ui/SceneNames.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

// The chained assignment keeps both flags equal, so the group takes input fully or not at all.
void SetTouchable(engine::CanvasGroup& group, bool touchable) { group.interactable = group.blocksRaycasts = touchable; }

}  // namespace

std::string LoadingScreenController::PercentText(float value) {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return fmt::format("{}%", static_cast<int>(std::nearbyint(value * 100)));
}

void LoadingScreenController::OnEnable() {
    // The panel can be enabled more than once, so the bar, the text and the alpha go back to their
    // starting values each time.
    if (loadingSlider) loadingSlider->SetValue(0);
    if (progressText) progressText->text = PercentText(0);
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &object().AddComponent<engine::CanvasGroup>();
    canvasGroup->alpha = 0;
    const engine::Ref<LoadingScreenController> self(this);
    engine::Tweens::Fade(*canvasGroup, 1, fadeInDuration).OnComplete([self] {
        if (self) self->FillBar();
    });
}

void LoadingScreenController::FillBar() {
    if (!canvasGroup) return;
    // Pins the alpha to full, whatever value the fade's last step left.
    canvasGroup->alpha = 1;
    SetTouchable(*canvasGroup, true);
    const engine::Ref<LoadingScreenController> self(this);
    // Without a bar there is nothing to time, so the panel goes straight to its scenario, skipping
    // the fade-out too.
    if (!loadingSlider) {
        Finish();
        return;
    }
    engine::Tweens::Value(*loadingSlider, 1, loadingDuration)
        .OnUpdate([self] {
            // The text is taken from the slider's current value, so number and bar agree; without
            // a label the bar fills alone.
            if (self && self->progressText && self->loadingSlider)
                self->progressText->text = PercentText(self->loadingSlider->value());
        })
        .OnComplete([self] {
            if (!self) return;
            // performFadeOut is read only now, with the bar full, so a call to SetPerformFadeOut
            // still counts while it fills.
            if (!self->performFadeOut || !self->canvasGroup) return self->Finish();
            // Input goes off before the fade starts, so the panel takes none while it disappears.
            SetTouchable(*self->canvasGroup, false);
            engine::Tweens::Fade(*self->canvasGroup, 0, self->fadeOutDuration).OnComplete([self] {
                if (self) self->Finish();
            });
        });
}

// The game has no scenes called "GamePlay" or "Main_Menu" and no cut-scene scene: the scenarios
// go to the chosen mode's play scene, the main menu, and the current play scene again.
void LoadingScreenController::Finish() {
    engine::SceneManager& loader = engine::Engine::Current().scenes();
    // The match is exact and case-sensitive, so "mainmenu" would fit no branch.
    if (scene_type == "none") {
        object().SetActive(false);
    } else if (scene_type == "GamePlay") {
        const std::string mode = engine::PrefStore::Current().GetString(keys::SelectedModeKey, "");
        // The stored mode doubles as the scene name, so it is loaded only if it is one of the two
        // play scenes. An empty or other value logs a warning and leaves the panel up.
        if (mode == scenes::Trash || mode == scenes::Weed) loader.LoadScene(mode);
        else engine::Log::Warning("Not a valid mode");
    } else if (scene_type == "MainMenu") {
        loader.LoadScene(std::string(scenes::MainMenu));
    } else if (scene_type == "CutScene") {
        loader.LoadScene(loader.ActiveSceneBuildIndex());
    }
}

void LoadingScreenController::Reflect() {
    engine::ReflectEnum<SceneType>("LoadingScreenController.SceneType", {{"none", SceneType::none},
                                                                         {"home", SceneType::home},
                                                                         {"restart", SceneType::restart},
                                                                         {"next", SceneType::next},
                                                                         {"play", SceneType::play},
                                                                         {"level", SceneType::level},
                                                                         {"splash", SceneType::splash},
                                                                         {"free", SceneType::free},
                                                                         {"cutscene", SceneType::cutscene},
                                                                         {"MainMenu", SceneType::MainMenu}});
    engine::Reflect<LoadingScreenController>("LoadingScreenController")
        .Field("loadingSlider", &LoadingScreenController::loadingSlider)
        .Field("loadingDuration", &LoadingScreenController::loadingDuration)
        .Field("fadeInDuration", &LoadingScreenController::fadeInDuration)
        .Field("fadeOutDuration", &LoadingScreenController::fadeOutDuration)
        .Field("progressText", &LoadingScreenController::progressText)
        .Field("performFadeOut", &LoadingScreenController::performFadeOut)
        .Field("ref_selectSceneType", &LoadingScreenController::ref_selectSceneType)
        .Field("scene_type", &LoadingScreenController::scene_type)
        .Method("DetermineScenario", &LoadingScreenController::DetermineScenario)
        .Method("SetPerformFadeOut", &LoadingScreenController::SetPerformFadeOut);
}

}  // namespace game

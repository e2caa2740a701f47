#pragma once
// A self-contained loading panel: each time it is enabled it fades in, fills its bar over
// loadingDuration with a percentage beside it, optionally fades out, and then finishes by its
// scenario: "none" hides the panel, "GamePlay" loads the chosen mode's play scene, "MainMenu" the
// main menu, "CutScene" the play scene it is in again; any other scenario does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class CanvasGroup;
class Slider;
class TextLabel;
}  // namespace engine

namespace game {

class LoadingScreenController final : public engine::Component {
public:
    enum class SceneType { none = 0, home = 1, restart = 2, next = 3, play = 4, level = 5, splash = 6, free = 7,
                           cutscene = 8, MainMenu = 9 };

    // Set in the scene.
    engine::Ref<engine::Slider> loadingSlider;  // 0 to 1
    float loadingDuration = 2;                  // seconds for the bar to fill
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    engine::Ref<engine::TextLabel> progressText;  // optional
    bool performFadeOut = false;
    SceneType ref_selectSceneType = SceneType::none;  // nothing reads it
    std::string scene_type = "none";

    void DetermineScenario(const std::string& name) { ScenarioName = name; }
    void SetPerformFadeOut(bool perform) { performFadeOut = perform; }

    // The bar's value as the panel shows it: rounded to whole percent, halves to even ("12%").
    static std::string PercentText(float value);

    void OnEnable() override;

    static void Reflect();

private:
    void FillBar();
    void Finish();

    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Runtime.
    std::string ScenarioName;  // nothing reads it
};

}  // namespace game

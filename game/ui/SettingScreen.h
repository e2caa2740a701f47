#pragma once
// The settings panel: the music, sound and haptics toggles (their state lives in the sound
// manager), the look-sensitivity slider, the privacy, terms and store pages, and the settings
// interstitial.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Sprite.h"

#include <string>

namespace engine {
class SceneObject;
class Slider;
class TextLabel;
}  // namespace engine

namespace game {

class SettingScreen final : public engine::Component {
public:
    // Seconds between a toggle press and its effect, so the press animation shows.
    static constexpr float kToggleDelay = 0.1f;

    // Set in the scene.
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::TextLabel> valueLabel;
    engine::Ref<engine::SceneObject> Sound_btn;  // each with an Image showing On or Off
    engine::Ref<engine::SceneObject> Music_btn;
    engine::Ref<engine::SceneObject> Haptics_btn;
    engine::Ref<engine::SceneObject> Captions_btn;
    engine::Ref<engine::Sprite> OnSprite;
    engine::Ref<engine::Sprite> OffSprite;
    bool mainMenu = false;  // wire the sensitivity slider

    // "Music", "Sound", "Haptics" or "Captions": flips that setting kToggleDelay later.
    void ButtonClicked(const std::string& name);
    void PrivacyPolicy();
    void TermsAndConditions();
    void RateUs();
    void ShowInterstitialAd();

    // "2.5": the sensitivity with one decimal.
    static std::string SensitivityText(float value);

    void Start() override;

private:
    engine::Routine ToggleAfterDelay(std::string name);
    void ChangeSprite();
    void OnSensitivityChanged(float value);
};

}  // namespace game

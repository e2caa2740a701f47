/*
 * Runs the settings panel: toggles for music, sound, haptics and captions, a look-sensitivity
 * slider, and links to outside pages. A toggle press starts the ToggleAfterDelay routine, which
 * flips the stored setting and then calls ChangeSprite to redraw the buttons. The sprites are read
 * back from the settings each time, so the panel keeps no copy of their state. Slider changes go
 * to the live first-person controller when there is one, otherwise straight to the preference
 * store.
 */
#include "game/ui/SettingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/core/Game_Controller.h"
#include "game/ui/ExternalPages.h"
#include "game/ui/SoundCaptions.h"
#include "game/ui/SoundManager.h"
#include "sdk/fpc/FirstPersonController.h"

#include <fmt/format.h>

namespace game {

std::string SettingScreen::SensitivityText(float value) { return fmt::format("{:.1f}", value); }

void SettingScreen::Start() {
    ChangeSprite();
    // The toggle sprites are already set by now; a panel without mainMenu set or without a slider
    // leaves only the sensitivity part unwired.
    if (!mainMenu || !sensitivitySlider) return;
    // Without a controller in the scene (the main menu), the stored value is what the street's
    // controller starts with, so the slider works on the store itself.
    float current = sensitivitySlider->value();
    if (auto& controller = Game_Controller::Instance().firstPersonController) current = controller->mouseSensitivity;
    else current = sdk::FirstPersonController::StoredLookSensitivity(current);
    // Set without notifying, so that showing the current value does not count as a change by the
    // player.
    sensitivitySlider->SetValueWithoutNotify(current);
    // Reads the value back from the slider, so the label agrees with what the slider really holds.
    if (valueLabel) valueLabel->text = SensitivityText(sensitivitySlider->value());
    sensitivitySlider->onValueChanged.AddListener([self = engine::Ref<SettingScreen>(this)](float value) {
        if (self) self->OnSensitivityChanged(value);
    });
}

void SettingScreen::OnSensitivityChanged(float value) {
    if (auto& controller = Game_Controller::Instance().firstPersonController) {
        controller->UpdateLookSensitivity(value);
    } else {
        engine::PrefStore& store = engine::PrefStore::Current();
        store.SetFloat(sdk::FirstPersonController::kLookSensitivityKey, value);
        store.Save();
    }
    if (valueLabel) valueLabel->text = SensitivityText(value);
}

void SettingScreen::ButtonClicked(const std::string& name) { StartRoutine(ToggleAfterDelay(name)); }

// Takes the name by value because the routine outlives the call that started it; a reference could
// dangle once the wait suspends.
engine::Routine SettingScreen::ToggleAfterDelay(std::string name) {
    // Real time: the in-play settings sit on the pause screen, where game time stands still.
    co_await engine::WaitUnscaled(kToggleDelay);
    // Handled ahead of the sound manager lookup, since captions are kept by SoundCaptions and can
    // be switched without a manager.
    if (name == "Captions") {
        SoundCaptions::SetEnabled(!SoundCaptions::Enabled());
        ChangeSprite();
        co_return;
    }
    SoundManager* sound = SoundManager::instance();
    // An unknown name ends here silently, before the missing-manager warning, which is meant for
    // real settings only.
    if (name != "Music" && name != "Sound" && name != "Haptics") co_return;
    if (!sound) {
        engine::Log::Warning("No sound manager; the {} setting stays as it is", name);
        co_return;
    }
    // Each setter takes the stored value: passing "on" (1) stores off, "off" (0) stores on.
    if (name == "Music") sound->_Set_Music_Status(SoundManager::_Get_Music_Status());
    else if (name == "Sound") sound->_Set_Sound_Status(SoundManager::_Get_Sound_Status());
    else sound->_Set_Haptics_Status(SoundManager::_Get_Haptics_Status());
    // Must follow the setter, because the sprites are chosen from the stored values.
    ChangeSprite();
}

void SettingScreen::ChangeSprite() {
    auto show = [this](const engine::Ref<engine::SceneObject>& button, bool on) {
        auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (image) image->sprite = on ? OnSprite : OffSprite;
    };
    show(Music_btn, SoundManager::_Get_Music_Status());
    show(Sound_btn, SoundManager::_Get_Sound_Status());
    show(Haptics_btn, SoundManager::_Get_Haptics_Status());
    show(Captions_btn, SoundCaptions::Enabled());
}

void SettingScreen::PrivacyPolicy() { pages::Open(pages::kPrivacyPolicy); }

void SettingScreen::TermsAndConditions() { pages::Open(pages::kTermsAndConditions); }

void SettingScreen::RateUs() { pages::OpenStorePage(); }

void SettingScreen::ShowInterstitialAd() {
    AppLovinAndAdmobManager::RequestInterstitial(AppLovinAndAdmobManager::InterstitialAdPlacement::Setting);
}

}  // namespace game

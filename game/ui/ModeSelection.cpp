/*
 * Lets the player choose a play mode, remembers the choice in the preference store and passes the
 * mode's scene name to the loading controller. SelectTrash and SelectWeed write the store and go
 * through SelectMode, which records the mode and has UpdateUI light the matching image. OnEnable
 * restores a stored choice through the same two methods, raising playPressed first so that
 * SelectTrash stays silent.
 */
#include "game/ui/ModeSelection.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Button.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/AdvancedLoadingController.h"
#include "game/ui/SceneNames.h"
#include "game/ui/SoundManager.h"

namespace game {
namespace {

// Goes through the controller's soundManager and does nothing when that reference is empty.
void ClickSound() {
    if (auto& sound = Game_Controller::Instance().soundManager) sound->_BtnSound();
}

}  // namespace

std::string ModeSelection::ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Trash: return std::string(scenes::Trash);
        case GameMode::Weed: return std::string(scenes::Weed);
        case GameMode::ComingSoon: return "ComingSoon";
    }
    // Reached only by a value outside the enum, for instance one cast from an int.
    return {};
}

void ModeSelection::OnCreate() { Game_Controller::Instance().modeSelection = this; }

void ModeSelection::OnEnable() {
    playPressed = true;
    engine::PrefStore& store = engine::PrefStore::Current();
    if (!store.HasKey(keys::ModePlayed)) {
        if (continueBtn) continueBtn->object().SetActive(false);
        return;
    }
    // The comparison is with the trash name alone, so a stored text other than "Trash" opens the
    // screen on the weed mode.
    if (store.GetString(keys::SelectedModeKey, "") != scenes::Trash) SelectWeed();
    else SelectTrash();
}

void ModeSelection::SelectTrash() {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::ModePlayed, 1);
    SelectMode(GameMode::Trash);
    store.SetString(keys::SelectedModeKey, std::string(scenes::Trash));
    if (!playPressed) ClickSound();
    if (continueBtn) {
        continueBtn->object().SetActive(true);
        // SelectWeed leaves the button disabled and SelectMode only shows it, so coming back to
        // trash has to enable it here.
        continueBtn->interactable = true;
    }
    playPressed = false;
}

void ModeSelection::SelectWeed() {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::ModePlayed, 1);
    SelectMode(GameMode::Weed);
    store.SetString(keys::SelectedModeKey, std::string(scenes::Weed));
    if (continueBtn) continueBtn->interactable = false;
    ClickSound();
}

void ModeSelection::SelectMode(GameMode mode) {
    selectedMode = mode;
    UpdateUI();
    if (continueBtn) continueBtn->object().SetActive(true);
}

void ModeSelection::UpdateUI() {
    for (const ModeData& data : modeDataList)
        if (data.clickImage) data.clickImage->SetActive(data.mode == selectedMode);
    if (continueBtn) continueBtn->object().SetActive(selectedMode != GameMode::ComingSoon);
}

void ModeSelection::ContinueGame() {
    if (!advancedLoadingController) {
        engine::Log::Error("ModeSelection: advancedLoadingController is not set; the mode cannot load");
        return;
    }
    // The load starts before the ad is requested; with no loading controller the return above
    // skips both.
    advancedLoadingController->StartLoading(ModeName(selectedMode));
    ShowInterstitialAd();
}

void ModeSelection::ShowInterstitialAd() {
    AppLovinAndAdmobManager::RequestInterstitial(AppLovinAndAdmobManager::InterstitialAdPlacement::Setting);
}

}  // namespace game

/*
 * Switches the menu's panels through one function: Start, the back key and callers of Overlay and
 * NoOverlay all end in SetActiveState, which looks the name up, changes the panels and records the
 * current state. Its two maps are filled from the scene's list in OnCreate, so creation has to
 * come before any state change. Some states also set off ad work: the exit state asks for an
 * interstitial, and the main state rechecks the rewarded button.
 */
#include "game/ui/MainMenuController.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/RewardHandler.h"
#include "game/core/Game_Controller.h"
#include "game/ui/BackKey.h"
#include "game/ui/ExternalPages.h"
#include "game/ui/SoundManager.h"

namespace game {

void MainMenuController::OnCreate() {
    Game_Controller::Instance().mainMenuController = this;
    for (const StateData& data : states) {
        // emplace keeps an existing entry, so a name listed twice uses the panel and state of its
        // first appearance.
        statePanels.emplace(data.name, data.panel);
        stateEnums.emplace(data.name, data.state);
    }
    onMainMenu = true;
}

void MainMenuController::OnEnable() { invokeOnEnable.Invoke(); }

void MainMenuController::Start() {
    if (auto& sound = Game_Controller::Instance().soundManager) sound->Play_backGroundMusic();
    // Restores normal speed in case the clock was left paused or slowed before the menu opened.
    engine::Engine::Current().clock().timeScale = 1;
    Overlay(kMainMenuState);
}

void MainMenuController::Update() {
    if (BackKeyPressed()) OnBackPressed();
}

void MainMenuController::SetActiveState(const std::string& stateName, bool deactivateOthers) {
    auto panel = statePanels.find(stateName);
    auto kind = stateEnums.find(stateName);
    // An unknown name leaves before anything changes, so the panels and the current state stay as
    // they were.
    if (panel == statePanels.end() || kind == stateEnums.end()) {
        engine::Log::Error("State not found: {}", stateName);
        return;
    }
    if (deactivateOthers)
        for (auto& [name, other] : statePanels)
            if (other) other->SetActive(false);
    // Has to follow the loop, which switches the wanted panel off along with the others.
    if (panel->second) panel->second->SetActive(true);
    State = kind->second;
    currentStateName = stateName;
    if (State == MenuState::Exit) ShowInterstitialAd();
    // The first opening comes before any rewarded ad has loaded: look again on every return.
    if (State == MenuState::MainMenu) AdAvailableCheck();
}

void MainMenuController::OnBackPressed() {
    // The exit panel lies over the menu without hiding it; the Overlay call on the way back
    // switches it off.
    if (currentStateName == kMainMenuState) NoOverlay(kExitState);
    else Overlay(kMainMenuState);
}

void MainMenuController::Quit() { engine::Application::Quit(); }

void MainMenuController::ShowInterstitialAd() {
    AppLovinAndAdmobManager::RequestInterstitial(AppLovinAndAdmobManager::InterstitialAdPlacement::Setting);
}

void MainMenuController::AdAvailableCheck() {
    AppLovinAndAdmobManager* policy = AppLovinAndAdmobManager::instance();
    if (!policy || !rewardButton) return;
    const bool available = policy->RewardChecks(AppLovinAndAdmobManager::RewardedAdPlacement::HomeScreenCashReward);
    rewardButton->object().SetActive(available);
    if (!available) return;
    // This runs on every return to the menu; without the clearing, listeners would pile up and one
    // tap would ask for several ads.
    rewardButton->onClick.RemoveAllListeners();
    rewardButton->onClick.AddListener([self = engine::Ref<MainMenuController>(this)] {
        if (self) self->ShowRewardAd();
    });
}

void MainMenuController::ShowRewardAd() {
    Game_Controller::Instance().rewardedState = RewardHandler::kHomeScreenReward;
    AppLovinAndAdmobManager::RequestRewardAd();
}

void MainMenuController::MoreGames() { pages::Open(pages::kMoreGames); }

void MainMenuController::PrivacyPolicy() { pages::Open(pages::kPrivacyPolicy); }

void MainMenuController::RateUs() { pages::OpenStorePage(); }

}  // namespace game

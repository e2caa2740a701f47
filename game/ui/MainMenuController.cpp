#include "game/ui/MainMenuController.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Settings.h"
#include "engine/ui/Button.h"
#include "game/core/AdPolicy.h"
#include "game/core/Game_Controller.h"
#include "game/ui/BackKey.h"
#include "game/ui/SoundManager.h"

namespace game {
namespace {

constexpr const char* kHomeScreenReward = "HomeScreenReward";

// An address from the settings' "pages" section; "" when it is not there.
std::string PageAddress(const char* key) {
    const engine::Json& pages = engine::Settings::Current().Section("pages");
    if (!pages.is_object() || !pages.contains(key) || !pages[key].is_string()) return {};
    return pages[key].get<std::string>();
}

void OpenPage(const char* key, const std::string& address) {
    if (address.empty()) {
        engine::Log::Warning("No page address '{}' in the settings; nothing opened", key);
        return;
    }
    engine::Application::OpenURL(address);  // refuses anything but http and https
}

}  // namespace

void MainMenuController::OnCreate() {
    Game_Controller::Instance().mainMenuController = this;
    for (const StateData& data : states) {
        statePanels.emplace(data.name, data.panel);
        stateEnums.emplace(data.name, data.state);
    }
    onMainMenu = true;
}

void MainMenuController::OnEnable() { invokeOnEnable.Invoke(); }

void MainMenuController::Start() {
    if (auto& sound = Game_Controller::Instance().soundManager) sound->Play_backGroundMusic();
    engine::Engine::Current().clock().timeScale = 1;
    Overlay(kMainMenuState);
}

void MainMenuController::Update() {
    if (BackKeyPressed()) OnBackPressed();
}

void MainMenuController::SetActiveState(const std::string& stateName, bool deactivateOthers) {
    auto panel = statePanels.find(stateName);
    auto kind = stateEnums.find(stateName);
    if (panel == statePanels.end() || kind == stateEnums.end()) {
        engine::Log::Error("State not found: {}", stateName);
        return;
    }
    if (deactivateOthers)
        for (auto& [name, other] : statePanels)
            if (other) other->SetActive(false);
    if (panel->second) panel->second->SetActive(true);
    State = kind->second;
    currentStateName = stateName;
    if (State == MenuState::Exit) ShowInterstitialAd();
}

void MainMenuController::OnBackPressed() {
    if (currentStateName == kMainMenuState) NoOverlay(kExitState);
    else Overlay(kMainMenuState);
}

void MainMenuController::Quit() { engine::Application::Quit(); }

void MainMenuController::ShowInterstitialAd() {
    AdPolicy::RequestInterstitial(AdPolicy::InterstitialAdPlacement::Setting);
}

void MainMenuController::AdAvailableCheck() {
    if (!AdPolicy::instance || !rewardButton) return;
    const bool available = AdPolicy::RewardAvailable(AdPolicy::RewardedAdPlacement::HomeScreenCashReward);
    rewardButton->object().SetActive(available);
    if (!available) return;
    rewardButton->onClick.RemoveAllListeners();
    rewardButton->onClick.AddListener([self = engine::Ref<MainMenuController>(this)] {
        if (self) self->ShowRewardAd();
    });
}

void MainMenuController::ShowRewardAd() {
    Game_Controller::Instance().rewardedState = kHomeScreenReward;
    AdPolicy::RequestRewardAd();
}

void MainMenuController::MoreGames() { OpenPage("moreGames", PageAddress("moreGames")); }

void MainMenuController::PrivacyPolicy() { OpenPage("privacyPolicy", PageAddress("privacyPolicy")); }

// The store page of this game: the store's details address followed by the application id.
void MainMenuController::RateUs() {
    const std::string store = PageAddress("storeDetails");
    OpenPage("storeDetails", store.empty() ? store : store + engine::Application::identifier());
}

}  // namespace game

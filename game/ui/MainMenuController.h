#pragma once
// The main menu as a state machine over named panels: one named state is current, and showing a
// state switches its panel on and, for an overlay, every other panel off. It also carries the
// menu's buttons for quitting, the home-screen rewarded ad and the external pages. The back key
// steps back: from any other state to "MainMenu", from "MainMenu" to the exit screen.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class MainMenuController final : public engine::Component {
public:
    enum class MenuState {
        MainMenu = 0, ModeSelection = 1, Settings = 2, Shop = 3, Cash = 4, Free = 5, Greetings = 6, Trunk = 7,
        Mobile = 8, Exit = 9, RewardAdPanel = 10,
    };
    struct StateData {
        std::string name;
        MenuState state = MenuState::MainMenu;
        engine::Ref<engine::SceneObject> panel;
    };

    static constexpr const char* kMainMenuState = "MainMenu";
    static constexpr const char* kExitState = "Exit";

    // Set in the scene.
    std::vector<StateData> states;
    engine::Ref<engine::Button> rewardButton;  // the home-screen rewarded ad
    engine::EventSlot<> invokeOnEnable;

    void SetActiveState(const std::string& stateName, bool deactivateOthers);
    void Overlay(const std::string& stateName) { SetActiveState(stateName, true); }
    void NoOverlay(const std::string& stateName) { SetActiveState(stateName, false); }
    // Through the normal quit path, so quit-time saves happen.
    void Quit();
    void ShowInterstitialAd();
    void AdAvailableCheck();
    void ShowRewardAd();
    void MoreGames();
    void PrivacyPolicy();
    void RateUs();
    void OnBackPressed();

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    MenuState CurrentState() const { return State; }

    static void Reflect();

private:
    // Runtime.
    std::map<std::string, engine::Ref<engine::SceneObject>> statePanels;
    std::map<std::string, MenuState> stateEnums;
    MenuState State = MenuState::MainMenu;
    std::string currentStateName;  // the name shown last, for the back key
    bool onMainMenu = false;
};
CURBSIDE_RECORD(MainMenuController::StateData, name, state, panel);

}  // namespace game

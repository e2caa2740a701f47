/*
 * Turns a state name into a panel to show, a time scale and a pause button setting, all in
 * SetActiveState. Start fills two maps from the scene's list and enters "Play"; the back key and
 * the loss of focus then switch states through the same method. Entering "LevelComplete" or
 * "LevelFailed" also runs the method for that outcome. The level numbers are cached in Start,
 * while CompleteLevel and NextLevel write to the preference store.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "game/audio/SoundManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
#include "game/ui/BackKey.h"
#include "game/ui/SceneNames.h"

namespace game {
namespace {

void SetTimeScale(float scale) { engine::Engine::Current().clock().timeScale = scale; }

SoundManager* Sound() { return Game_Controller::Instance().soundManager.get(); }

}  // namespace

void UIManager::Start() {
    Game_Controller::Instance().uiManager = this;
    // emplace keeps the first entry, so a later row with the same name is ignored in both maps
    // alike.
    for (const InGameStateData& data : states) {
        statePanels.emplace(data.name, data.panel);
        stateEnums.emplace(data.name, data.state);
    }
    if (PauseButton) PauseButton->SetActive(true);
    SetActiveState(kPlay);
    engine::PrefStore& store = engine::PrefStore::Current();
    selected_level = store.GetInt(keys::LevelListSelectedLevel, 0);
    total_Levels = store.GetInt(keys::LevelListTotalLevels, 0);
    unlocked_Levels = store.GetInt(keys::LevelsUnlocked, 0);
}

void UIManager::Update() {
    if (!BackKeyPressed()) return;
    // The else matters: SetActiveState changes currentState, so two separate tests would pause and
    // resume on one key press. In other states the key does nothing.
    if (currentState == kPlay) SetActiveState(kPause);
    else if (currentState == kPause) SetActiveState(kPlay);
}

// A player who leaves the game (another window, the phone's home screen) comes back to the pause
// screen with the world stopped, not to a street that went on without them.
void UIManager::OnApplicationPause(bool paused) {
    // The return to the game (paused is false) does not resume play, and a result screen stays as
    // it is.
    if (!paused || currentState != kPlay) return;
    engine::Log::Info("Paused while the player was away");
    SetActiveState(kPause);
}

void UIManager::SetActiveState(const std::string& stateName) {
    // The name is checked before anything changes, so an unknown one leaves panels, time scale and
    // current state as they were.
    auto panel = statePanels.find(stateName);
    if (panel == statePanels.end() || !stateEnums.contains(stateName)) {
        engine::Log::Error("State not found in dictionaries: {}", stateName);
        return;
    }
    SetTimeScale(1);
    currentState = stateName;
    // All panels go off before the chosen one goes on, so a panel shared by two names still ends
    // up shown.
    for (auto& [name, other] : statePanels)
        if (other) other->SetActive(false);
    if (stateName == kLevelComplete) CompleteLevel();
    else if (stateName == kLevelFailed) LevelFailed();
    if (panel->second) panel->second->SetActive(true);
    const bool playing = stateName == kPlay;
    if (PauseButton) PauseButton->SetActive(playing);
    if (playing) SetTimeScale(1);
    if (stateName == kPause) SetTimeScale(0);
}

void UIManager::CompleteLevel() {
    engine::PrefStore& store = engine::PrefStore::Current();
    // Replaying a level that was already passed opens nothing: with 3 unlocked of 10, finishing
    // level 3 stores 4, while finishing level 2 stores nothing.
    if (selected_level >= unlocked_Levels && selected_level < total_Levels)
        store.SetInt(keys::LevelsUnlocked, store.GetInt(keys::LevelListSelectedLevel, 0) + 1);
    engine::Log::Info("levelsUnlocked   {}", unlocked_Levels);
    if (SoundManager* sound = Sound()) sound->playGameComplete();
    Game_Controller& registry = Game_Controller::Instance();
    if (coinHandler) coinHandler->AddCoins(registry.ref_Coins);
    completeLevel = true;
    if (auto& wallet = registry.coinHandler) wallet->AddCoins(kCompletionCoins);
}

void UIManager::LevelFailed() {
    // Once the level is completed, a late failure neither enters "Failed" nor plays its sound.
    if (completeLevel) return;
    SetActiveState(kFailed);
    if (SoundManager* sound = Sound()) sound->playGameFailed();
}

// The game's main menu is "MainMenu"; a restart plays the same play scene again.
void UIManager::GoHome() {
    engine::Engine::Current().scenes().LoadScene(std::string(scenes::MainMenu));
    // Leaving from the pause screen happens at time scale 0, which sits on the engine's clock, so
    // it is put back to 1 for the scene that follows.
    SetTimeScale(1);
}

void UIManager::Restart() {
    engine::SceneManager& loader = engine::Engine::Current().scenes();
    loader.LoadScene(loader.ActiveSceneBuildIndex());
    SetTimeScale(1);
}

void UIManager::RestartOnSuccess() {
    SetTimeScale(1);
    engine::SceneManager& loader = engine::Engine::Current().scenes();
    loader.LoadScene(loader.ActiveSceneBuildIndex());
}

void UIManager::NextLevel() {
    engine::PrefStore& store = engine::PrefStore::Current();
    // Read from the store and not from selected_level, which Start cached, so repeated calls keep
    // moving on.
    const int next = store.GetInt(keys::LevelListSelectedLevel, 0) + 1;
    store.SetInt(keys::LevelListSelectedLevel, next);
    const int drawn = engine::Random::Range(0, 2);
    // Past the end of the list the draw replaces the value just stored: with a total of 10, a
    // stored 10 becomes 11 and then gives way to drawn. No scene is loaded here.
    if (next > total_Levels) {
        engine::Log::Info("random Level");
        store.SetInt(keys::LevelListSelectedLevel, drawn);
    }
}

void UIManager::Reflect() {
    engine::ReflectEnum<InGameUI>("UIManager.InGameUI", {{"Play", InGameUI::Play},
                                                         {"Pause", InGameUI::Pause},
                                                         {"LevelComplete", InGameUI::LevelComplete},
                                                         {"LevelFailed", InGameUI::LevelFailed},
                                                         {"CuttScene", InGameUI::CuttScene}});
    engine::Reflect<UIManager>("UIManager")
        .Field("PauseButton", &UIManager::PauseButton)
        .Field("states", &UIManager::states)
        .Field("coinHandler", &UIManager::coinHandler)
        .Method("SetActiveState", &UIManager::SetActiveState)
        .Method("GoHome", &UIManager::GoHome)
        .Method("Restart", &UIManager::Restart)
        .Method("RestartOnSuccess", &UIManager::RestartOnSuccess)
        .Method("NextLevel", &UIManager::NextLevel);
}

}  // namespace game

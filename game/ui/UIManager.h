#pragma once
// The play scene's overlay screens (play, pause, level complete, level failed, cut scene) by name.
// Showing one sets the time scale (0 under "Pause", 1 otherwise), shows the pause button only in
// "Play", and carries the screens' actions: home, restart, next level. Completing a level opens
// the next entry of the level list and pays the completion coins. The back key and the window
// losing focus pause play.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class CoinHandler;

class UIManager final : public engine::Component {
public:
    enum class InGameUI { Play = 0, Pause = 1, LevelComplete = 2, LevelFailed = 3, CuttScene = 4 };
    struct InGameStateData {
        std::string name;
        InGameUI state = InGameUI::Play;
        engine::Ref<engine::SceneObject> panel;
    };

    static constexpr const char* kPlay = "Play";
    static constexpr const char* kPause = "Pause";
    static constexpr const char* kLevelComplete = "LevelComplete";
    static constexpr const char* kLevelFailed = "LevelFailed";
    static constexpr const char* kFailed = "Failed";
    static constexpr int kCompletionCoins = 2000;

    // Set in the scene.
    engine::Ref<engine::SceneObject> PauseButton;
    std::vector<InGameStateData> states;
    engine::Ref<CoinHandler> coinHandler;

    void SetActiveState(const std::string& stateName);
    void CompleteLevel();
    void LevelFailed();
    void GoHome();
    void Restart();
    void RestartOnSuccess();
    void NextLevel();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    bool IsLevelComplete() const { return completeLevel; }
    const std::string& CurrentState() const { return currentState; }

    static void Reflect();

private:
    // Runtime.
    std::map<std::string, engine::Ref<engine::SceneObject>> statePanels;
    std::map<std::string, InGameUI> stateEnums;
    std::string currentState;
    int selected_level = 0;
    int unlocked_Levels = 0;
    int total_Levels = 0;
    bool completeLevel = false;
};
CURBSIDE_RECORD(UIManager::InGameStateData, name, state, panel);

}  // namespace game

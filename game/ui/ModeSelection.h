#pragma once
// The main menu's mode screen: the player picks the trash mode or the shop mode and continues into
// it. The choice is kept in "selectedModeKey" and restored each time the screen opens; until a
// mode was ever chosen ("ModePlayed"), nothing is highlighted and the continue button is hidden.
// The shop mode can be highlighted but not started from here: its continue stays disabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class AdvancedLoadingController;

class ModeSelection final : public engine::Component {
public:
    enum class GameMode { Trash = 0, Weed = 1, ComingSoon = 2 };
    struct ModeData {
        GameMode mode = GameMode::Trash;
        engine::Ref<engine::SceneObject> clickImage;  // shown while the mode is selected
    };

    // Set in the scene.
    engine::Ref<AdvancedLoadingController> advancedLoadingController;
    engine::Ref<engine::Button> continueBtn;
    std::vector<ModeData> modeDataList;

    void SelectTrash();
    void SelectWeed();
    void SelectMode(GameMode mode);
    void UpdateUI();
    void ContinueGame();
    void ShowInterstitialAd();

    // "Trash", "Weed", "ComingSoon".
    static std::string ModeName(GameMode mode);

    void OnCreate() override;
    void OnEnable() override;

    static void Reflect();

private:
    // Runtime.
    GameMode selectedMode = GameMode::Trash;
    bool playPressed = false;  // mutes the click of the automatic selection when the screen opens
};
CURBSIDE_RECORD(ModeSelection::ModeData, mode, clickImage);

}  // namespace game

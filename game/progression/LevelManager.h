#pragma once
// The level-selection panel: a fixed list of entries, each with a highlight and a lock, the
// highlighted entry, how far the player has unlocked, and a continue button shown only for an
// open entry. Its keys ("selectedLevel", "totalLevels", "levelsUnlocked") are the level list's,
// separate from the trash mode's "SelectedLevel" and "TotalLevels".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class LevelManager final : public engine::Component {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    // One entry of the list, as the designer fills it.
    struct Levels_Data {
        std::string level_Name;  // string table key
        Ref<engine::SceneObject> level_Image;
        Ref<engine::Image> click_Image;       // the selection highlight
        Ref<engine::SceneObject> lock_Image;  // the lock overlay
    };

    // Set in the scene.
    std::vector<Levels_Data> ref_Total_Levels;  // index 0 first
    Ref<engine::Button> continueButton;
    // Shown in the continue button's place while a locked entry is highlighted: what opens it.
    Ref<engine::TextLabel> lockedText;

    // Runtime.
    int selectedLevel = 0;   // the highlighted entry
    int unlockedLevels = 0;  // the highest open index
    int totalLevels = 0;     // the last index

    // Bound to the entries' buttons.
    void SelectLevel(int levelIndex);
    // Shows the continue button exactly when the highlighted entry is open, else why it is locked.
    void ContinueButton();
    // Opens the entry after the highlighted one, unless an earlier level was replayed.
    void CompleteLevel();
    void UnlockAllLevels();
    // Entry count - 1; also stored in totalLevels.
    int GetTotalLevels();
    // Entries open in order, so a locked one needs the newest open one finished, and every
    // locked one before it.
    std::string WhyLocked() const;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

private:
    void UpdateUI();
    void LockedLevels();
};

}  // namespace game

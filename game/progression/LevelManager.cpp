/*
 * Keeps the highlighted entry and the unlock count in step between PrefStore and the panel.
 * SelectLevel stores the index and starts a fixed chain: UpdateUI draws the highlights,
 * LockedLevels rereads the unlock count and draws the locks, and ContinueButton compares the two
 * numbers. CompleteLevel and UnlockAllLevels write the unlock count to the store only, so the
 * panel shows it after the next SelectLevel, which OnEnable also runs.
 */
#include "game/progression/LevelManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/SoundManager.h"

#include <algorithm>

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Components are switched through their scene object; as above, an unset reference is skipped.
template <typename T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) component->object().SetActive(shown);
}

}  // namespace

void LevelManager::OnCreate() { Game_Controller::Instance().levelManager = this; }

void LevelManager::OnEnable() { SelectLevel(0); }

void LevelManager::Start() {
    engine::PrefStore::Current().SetInt(keys::LevelListTotalLevels, GetTotalLevels());
}

int LevelManager::GetTotalLevels() {
    // Five entries give 4, and an empty list gives -1.
    totalLevels = static_cast<int>(ref_Total_Levels.size()) - 1;
    return totalLevels;
}

void LevelManager::SelectLevel(int levelIndex) {
    selectedLevel = levelIndex;
    engine::PrefStore::Current().SetInt(keys::LevelListSelectedLevel, levelIndex);
    if (auto& sound = Game_Controller::Instance().soundManager) sound->_BtnSound();
    UpdateUI();
}

void LevelManager::UpdateUI() {
    for (std::size_t i = 0; i < ref_Total_Levels.size(); ++i)
        Show(ref_Total_Levels[i].click_Image, static_cast<int>(i) == selectedLevel);
    LockedLevels();
}

void LevelManager::LockedLevels() {
    // Read before ContinueButton, which relies on this member being current.
    unlockedLevels = engine::PrefStore::Current().GetInt(keys::LevelsUnlocked, 0);
    // Entries 0..unlockedLevels are open, the rest locked.
    for (std::size_t i = 0; i < ref_Total_Levels.size(); ++i)
        Show(ref_Total_Levels[i].lock_Image, static_cast<int>(i) > unlockedLevels);
    ContinueButton();
}

void LevelManager::ContinueButton() {
    const bool open = unlockedLevels >= selectedLevel;
    Show(continueButton, open);
    if (!lockedText) return;
    if (!open) lockedText->text = WhyLocked();
    Show(lockedText, !open);
}

std::string LevelManager::WhyLocked() const {
    if (ref_Total_Levels.empty()) return engine::Text("locked");
    // The stored count may lie beyond the list: 9 with five entries becomes 4. The empty list is
    // handled above because clamp needs a lower bound no greater than the upper one.
    const int newestOpen = std::clamp(unlockedLevels, 0, static_cast<int>(ref_Total_Levels.size()) - 1);
    const std::string& name = engine::Text(ref_Total_Levels[newestOpen].level_Name);
    // With entry 2 the newest open and entry 5 highlighted, 5 - 2 - 1 = 2 more entries (3 and 4)
    // must be finished. For entry 3 the result is 0 and the shorter text is enough.
    const int lockedBefore = selectedLevel - newestOpen - 1;
    if (lockedBefore <= 0) return engine::FormatText("locked_finish_first", name);
    return engine::FormatText("locked_finish_and_more", name, lockedBefore);
}

void LevelManager::CompleteLevel() {
    if (selectedLevel < unlockedLevels) return;  // an earlier level was replayed
    engine::PrefStore& store = engine::PrefStore::Current();
    // The last entry has no successor to open. Otherwise finishing entry 2 stores 3, the new
    // highest open index.
    if (selectedLevel < GetTotalLevels())
        store.SetInt(keys::LevelsUnlocked, store.GetInt(keys::LevelListSelectedLevel, 0) + 1);
}

void LevelManager::UnlockAllLevels() {
    engine::PrefStore::Current().SetInt(keys::LevelsUnlocked, GetTotalLevels());
}

}  // namespace game

/*
 * Restores the level and the bar value, advances them one step per call, and passes them on to the
 * widgets and the shared registry. Start has to run before the first step: a step adds to the
 * fields and saves the result, so stepping earlier would overwrite stored progress with values
 * counted from zero.
 */
#include "game/progression/PlayerLevelSlider.h"

#include "engine/data/PrefStore.h"
#include "engine/data/RestoredPrefs.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"

#include <algorithm>

namespace game {

void PlayerLevelSlider::OnCreate() { Game_Controller::Instance().playerLevelSlider = this; }

void PlayerLevelSlider::Start() {
    currentLevel = engine::RestoreInt(LevelKey, 0, 0, maxLevel);
    currentSliderValue = engine::RestoreFloat(SliderValueKey, 0, 0, maxSliderValue);
    if (levelSlider) levelSlider->maxValue = maxSliderValue;
    Show();
}

void PlayerLevelSlider::UpdateLevelProgress(bool shouldUpdateLevel) {
    currentSliderValue = std::min(currentSliderValue + sliderIncrement, maxSliderValue);
    // The level and the bar move separately: from level 4 and bar 30, a call with false gives
    // level 4 and bar 40.
    if (currentLevel < maxLevel && shouldUpdateLevel) ++currentLevel;
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(LevelKey, currentLevel);
    store.SetFloat(SliderValueKey, currentSliderValue);
    store.Save();
    Show();
}

void PlayerLevelSlider::Show() {
    // Conversations gate their deals on the registry's level: it follows this one, never below
    // the 1 a fresh registry starts at.
    Game_Controller::Instance().playerLevel = std::max(1, currentLevel);
    if (levelSlider) levelSlider->SetValue(currentSliderValue);
    if (levelText) levelText->text = engine::FormatText("player_level", currentLevel);
}

}  // namespace game

#pragma once
// The player-level bar: a level from 0 to 100 and a bar from 0 to 100 that grows 10 points a
// step and is never reset, so after ten steps it stays full.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PrefKeys.h"

#include <string_view>

namespace engine {
class Slider;
class TextLabel;
}  // namespace engine

namespace game {

class PlayerLevelSlider final : public engine::Component {
public:
    static constexpr int maxLevel = 100;
    static constexpr float maxSliderValue = 100;
    static constexpr float sliderIncrement = 10;
    static constexpr std::string_view LevelKey = keys::PlayerLevel;              // int
    static constexpr std::string_view SliderValueKey = keys::PlayerSliderValue;  // float

    // Set in the scene.
    engine::Ref<engine::Slider> levelSlider;
    engine::Ref<engine::TextLabel> levelText;

    // One step: the bar grows; the level rises too when asked (and below the top). Saved at once.
    void UpdateLevelProgress(bool shouldUpdateLevel);
    int GetCurrentLevel() const { return currentLevel; }

    void OnCreate() override;
    void Start() override;

    static void Reflect();

private:
    void Show();

    // Runtime.
    int currentLevel = 0;
    float currentSliderValue = 0;
};

}  // namespace game

#pragma once
// Steps the player's text size (80 % to 150 %) with a previous and a next button, for players who
// need larger text; the choice is stored in "TextSize" (a percentage, kept across a game over)
// and put in force when the scene starts, so it lives on an always active object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace game {

class TextSizeManager final : public engine::Component {
public:
    static constexpr std::array<int, 6> kPercents = {80, 90, 100, 115, 130, 150};
    static constexpr int kDefaultPercent = 100;

    // Set in the scene.
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::TextLabel> sizeLabel;

    // One step up or down, stopping at either end; each plays the click cue.
    void SelectNext();
    void SelectPrevious();

    int currentPercent() const { return kPercents[currentIndex]; }

    void Start() override;

private:
    void Apply(std::size_t index);
    std::size_t currentIndex = 2;
};

}  // namespace game

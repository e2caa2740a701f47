#pragma once
// Steps through the engine's quality levels with a previous and a next button; the choice is
// stored in "GraphicQuality" and shown by name. First start (or a stored index out of range)
// takes the level that suits the machine drawing the window, else "Medium", else the first level;
// once stored, the level is the player's.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace game {

class GraphicQualityManager final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::TextLabel> qualityLabel;

    // Runtime.
    std::vector<std::string> qualityNames;
    int currentIndex = 0;

    // Wrap around at either end; each plays the click cue.
    void SelectNext();
    void SelectPrevious();

    void Start() override;

    // The level's name as the player reads it, in their language.
    static std::string ShownName(const std::string& level);

private:
    int FirstStartIndex() const;
    void Apply(int index);
};

}  // namespace game

#pragma once
// Steps through the display's supported modes with a previous and a next button, keeping the
// full-screen choice, and shows the entry as "W x H @ RHz". It opens on the window's own size and
// applies nothing; each step the player takes is applied and its index stored in
// "ScreenResolution".
#include "engine/app/Resolution.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace game {

class ScreenResolutionManager final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> prevResButton;
    engine::Ref<engine::Button> nextResButton;
    engine::Ref<engine::TextLabel> resolutionLabel;

    // Wrap around at either end.
    void SelectNext();
    void SelectPrevious();

    static std::string ResolutionText(const engine::Resolution& resolution);

    void Start() override;

    int CurrentIndex() const { return currentIndex; }

    static void Reflect();

private:
    int WindowEntry();
    void Apply(int index);
    void ShowCurrent();

    // Runtime.
    std::vector<engine::Resolution> resolutions;
    int currentIndex = 0;
};

}  // namespace game

#pragma once
// The message popup of the play scene: hidden from the first frame until something has news.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class PopupManager final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> popupPanel;
    engine::Ref<engine::TextLabel> popupText;

    // A popup already showing just takes the new text.
    void ShowPopup(std::string message);
    void HidePopup();

    void OnCreate() override;
    void Start() override { HidePopup(); }

    static void Reflect();
};

}  // namespace game

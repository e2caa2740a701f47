#pragma once
// The full-screen cover between levels: uncovers the screen when the scene starts, and covers
// it before reloading the scene for the next level. While covered it swallows every touch.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ImageFader final : public engine::Component {
public:
    // Set in the scene.
    float fadeDuration = 0.5f;

    // Covers the screen, then loads the active scene again.
    void FadeIn();
    // Uncovers the screen, then switches the fader off.
    void FadeOut();

    void OnCreate() override;
    void Start() override { FadeOut(); }

    static void Reflect();

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace game

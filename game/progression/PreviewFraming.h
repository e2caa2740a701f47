#pragma once
// The menu camera's field of view follows the menu canvas's scale, so the car and hand on show
// keep their place and size inside the selection panels in every aspect: the panels scale with
// the canvas, and a fixed vertical field would blow the preview up on a tall portrait screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace game {

class PreviewFraming final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Canvas> canvas;  // the menu canvas the panels sit on
    float referenceFieldOfView = 60;     // vertical degrees at the canvas's reference resolution

    // The vertical field of view for a screen of `screenHeight` pixels on which the canvas scales
    // by `canvasScale` (screen pixels per canvas unit).
    static float FieldOfViewFor(float referenceFieldOfView, float referenceHeight, float screenHeight, float canvasScale);

    void Start() override { Update(); }
    void Update() override;

    static void Reflect();
};

}  // namespace game

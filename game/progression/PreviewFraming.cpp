#include "game/progression/PreviewFraming.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace game {

float PreviewFraming::FieldOfViewFor(float referenceFieldOfView, float referenceHeight, float screenHeight, float canvasScale) {
    if (referenceHeight <= 0 || screenHeight <= 0 || canvasScale <= 0) return referenceFieldOfView;
    // A world point's offset on screen is proportional to (screen height / 2) / tan(fov / 2);
    // holding that at canvasScale times its reference value keeps the preview on the canvas.
    const float referenceHalfTan = std::tan(referenceFieldOfView * 0.5f * engine::kDegToRad);
    const float halfTan = referenceHalfTan * (screenHeight / referenceHeight) / canvasScale;
    return 2 * std::atan(halfTan) * engine::kRadToDeg;
}

void PreviewFraming::Update() {
    auto* camera = object().GetComponent<engine::Camera>();
    if (!camera || !canvas) return;
    camera->fieldOfView = FieldOfViewFor(referenceFieldOfView, canvas->referenceResolution.y, engine::Input::screenSize().y,
                                         canvas->scaleFactor());
}

void PreviewFraming::Reflect() {
    engine::Reflect<PreviewFraming>("PreviewFraming")
        .Field("canvas", &PreviewFraming::canvas)
        .Field("referenceFieldOfView", &PreviewFraming::referenceFieldOfView);
}

}  // namespace game

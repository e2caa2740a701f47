#pragma once
// A pointing arrow that swells and shrinks along X, Y or both, forever.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ArrowPointerScale final : public engine::Component {
public:
    enum class ScaleDirection { X = 0, Y = 1, Both = 2 };

    // Set in the scene.
    ScaleDirection scaleDirection = ScaleDirection::Y;
    float scaleAmount = 1.2f;  // peak size as a multiple of the resting scale
    float duration = 0.5f;     // one way, seconds

    void Start() override;

    static void Reflect();

private:
    engine::Vector3 originalScale{1, 1, 1};
};

}  // namespace game

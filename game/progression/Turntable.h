#pragma once
// Turns its object about the vertical axis: the cars and hands on show in the selection panels.
#include "engine/core/Component.h"

namespace game {

class Turntable final : public engine::Component {
public:
    // Set in the scene.
    float degreesPerSecond = 30;

    void Update() override;

    static void Reflect();
};

}  // namespace game

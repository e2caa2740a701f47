#pragma once
// While enabled, draws a coloured silhouette around its object and every mesh part below it
// (the hover highlight of things the player can use).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Outline final : public Component {
public:
    // Set in the scene.
    Color outlineColor{1, 1, 1, 1};
    // Screen pixels at 720 lines; scaled with the window height so it reads the same at any size.
    float outlineWidth = 4;
};

}  // namespace engine

#pragma once
// Text drawn in its element's rectangle.
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class TextLabel final : public Graphic {
public:
    // Set in the scene.
    std::string text;
    float fontSize = 36;  // canvas units; the drawn size follows the canvas and element scale
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wordWrapping = true;  // break lines at the rectangle's width
};

}  // namespace engine

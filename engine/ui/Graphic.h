#pragma once
// Something a UI element draws: an Image or a TextLabel (the only kinds; the UI passes find them
// by exact type). Graphics are what touches hit; the touch then goes to the nearest button,
// slider or other pointer handler on the object or above.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
public:
    // Set in the scene.
    Color color;                // multiplied by the cascaded canvas-group alpha when drawn
    bool raycastTarget = true;  // false: touches pass through to what is below

protected:
    Graphic() = default;
};

}  // namespace engine

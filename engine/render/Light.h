#pragma once
// The sun: one directional light shining along its object's forward (+Z) axis. With several
// enabled, the first one enabled lights the scene.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light final : public Component {
public:
    // Set in the scene.
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1;
    // Whether it casts shadows when the quality level draws them.
    bool shadows = true;


    Vector3 direction() const;
    // The light the frame uses, or nullptr.
    static Light* main();

};

}  // namespace engine

#pragma once
// The ears of the scene, on the camera. Its static pause holds every sound (the game's pause
// menu uses it); one listener per scene is expected but nothing depends on it yet.
#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
public:
    static void SetPaused(bool paused);
    static bool paused();
};

}  // namespace engine

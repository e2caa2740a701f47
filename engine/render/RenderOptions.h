#pragma once
// How expensive a frame may be; the quality levels pick these.

namespace engine {

struct RenderOptions {
    // The 3D scene is drawn at this fraction of the window and scaled up; the UI stays sharp.
    float renderScale = 1;
    // Samples per pixel for edge smoothing; 0 or 1 for none.
    int msaaSamples = 0;
    bool shadows = true;
    int shadowMapSize = 1024;
};

}  // namespace engine

#pragma once
// How expensive a frame may be; the quality levels pick these.

namespace engine {

struct RenderOptions {
    // The 3D scene is drawn at this fraction of the window and scaled up; the UI stays sharp.
    float renderScale = 1;
    // Samples per pixel for edge smoothing; 0 or 1 for none.
    int msaaSamples = 0;
    // Edges smoothed on the finished picture instead: far cheaper than samples on a software renderer.
    bool fxaa = false;
    bool shadows = true;
    int shadowMapSize = 1024;
    // Filtered shadow-map compares per pixel: 1 gives a hard edge, more a softer one.
    int shadowTaps = 1;
    // The sky's clouds (a texture fetch for every pixel of sky).
    bool clouds = true;
    // Bright parts (lamps, lit windows, the sun) bleed a soft glow.
    bool bloom = false;
    // Most texels one texture sample may average along a slanted surface (1: plain mipmapping).
    float anisotropy = 1;
};

}  // namespace engine

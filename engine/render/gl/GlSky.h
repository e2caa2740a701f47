#pragma once
// The sky: one triangle over the screen at the far plane, drawn after the opaque parts with the
// depth test, so only the pixels nothing covers pay for it. A gradient from the horizon up, the
// sun's disc and glow where the light comes from, and clouds from a small tiling noise texture
// laid on a plane overhead.
#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlSky {
public:
    GlSky();
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    // Into the bound target, whose aspect is `aspect` (width / height), with or without its
    // clouds. Leaves depth writes on.
    void Draw(const RenderFrame& frame, float aspect, bool withClouds, float exposure);

private:
    GlProgram clear;
    GlProgram cloudy;
    unsigned vertexArray = 0;
    unsigned clouds = 0;
};

}  // namespace engine

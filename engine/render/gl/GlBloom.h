#pragma once
// The glow of bright parts: what is brighter than a threshold, taken at a quarter of the
// picture's size and blurred both ways, for the present pass to add on top.
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlBloom {
public:
    GlBloom();
    ~GlBloom();
    GlBloom(const GlBloom&) = delete;
    GlBloom& operator=(const GlBloom&) = delete;

    // The glow of `scene` (a texture `width` x `height`), as a texture. Leaves its own framebuffer
    // bound; expects a vertex array bound for attribute-less draws.
    unsigned Draw(unsigned scene, int width, int height);

private:
    void EnsureTargets(int width, int height);
    void DeleteTargets();
    // One screen-covering draw with the program in use, from `source` into target `into`.
    void Pass(unsigned source, int into);

    GlProgram bright;
    GlProgram blur;
    unsigned framebuffers[2] = {};
    unsigned textures[2] = {};
    int width = 0, height = 0;
};

}  // namespace engine

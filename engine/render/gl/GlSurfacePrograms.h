#pragma once
// The surface program in the variants parts need (textured or not, with an emission image or not,
// lit or unlit, skinned or not, tinted per vertex or not, shadowed with one, two or four taps),
// each compiled on first use. A software renderer runs both sides of every branch, so a variant
// per case is cheaper than one program that branches on uniforms.
#include "engine/render/gl/GlProgram.h"

#include <map>
#include <memory>

namespace engine {

struct SurfaceVariant {
    bool textured = false;
    bool emissionTexture = false;
    bool unlit = false;
    bool skinned = false;
    bool vertexTint = false;  // colour and emission from the vertices (a batch), not uniforms
    int shadowTaps = 0;  // 0: no shadows; more than four count as four

    auto operator<=>(const SurfaceVariant&) const = default;
};

class GlSurfacePrograms {
public:
    GlProgram& Get(const SurfaceVariant& variant);

private:
    std::map<SurfaceVariant, std::unique_ptr<GlProgram>> programs;
};

}  // namespace engine

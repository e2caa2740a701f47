#pragma once
// The surface program in the variants parts need (textured or not, with an emission image or not,
// lit or unlit, skinned or not, tinted per vertex or not, with the file's vertex colours or not,
// shadowed per pixel with one, two or four taps or per vertex),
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
    bool vertexColors = false;   // the model file's vertex colours multiply the base colour
    bool vertexShadows = false;  // shadows (when `shadowTaps` asks for any) per vertex, one tap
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

/*
 * Turns a SurfaceVariant into shader defines, compiles the two stages with them and keeps the
 * program under that variant, so a repeated request is only a map lookup.
 */
#include "engine/render/gl/GlSurfacePrograms.h"

#include "engine/render/gl/GlShaderSources.h"

#include <string>
#include <utility>

namespace engine {

GlProgram& GlSurfacePrograms::Get(const SurfaceVariant& variant) {
    auto it = programs.find(variant);
    if (it != programs.end()) return *it->second;
    // Defines both stages read, then the fragment stage's own.
    std::string shared;
    if (variant.vertexTint) shared += "#define VERTEX_TINT\n";
    if (variant.vertexColors) shared += "#define VERTEX_COLORS\n";
    // Unlit wins over any shadow setting. Lit shadows go to one stage only: VERTEX_SHADOW to the
    // vertex stage, or SHADOW_TAPS to the fragment stage, where 3 stays 3 and 8 becomes 4.
    const bool shadowed = !variant.unlit && variant.shadowTaps > 0;
    std::string vertexDefines = shared, defines = shared;
    if (shadowed && variant.vertexShadows) vertexDefines += "#define VERTEX_SHADOW\n";
    if (variant.textured) defines += "#define TEXTURED\n";
    if (variant.emissionTexture) defines += "#define EMISSION_TEXTURE\n";
    if (variant.unlit) defines += "#define UNLIT\n";
    else if (shadowed && !variant.vertexShadows)
        defines += "#define SHADOW_TAPS " + std::to_string(variant.shadowTaps >= 4 ? 4 : variant.shadowTaps) + "\n";
    const std::string fragment = shaders::WithDefines(shaders::kSurfaceFragment, defines);
    const std::string skinned = variant.skinned ? shaders::WithSkinning(shaders::kSurfaceVertex) : shaders::kSurfaceVertex;
    const std::string vertex = shaders::WithDefines(skinned.c_str(), vertexDefines);
    auto program = std::make_unique<GlProgram>(variant.skinned ? "SkinnedSurface" : "Surface", vertex.c_str(), fragment.c_str());
    // The program sits behind a pointer in the map, so references handed out earlier stay valid as
    // more variants are added.
    return *programs.emplace(variant, std::move(program)).first->second;
}

}  // namespace engine

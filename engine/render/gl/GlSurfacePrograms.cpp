#include "engine/render/gl/GlSurfacePrograms.h"

#include "engine/render/gl/GlShaderSources.h"

#include <string>
#include <utility>

namespace engine {

GlProgram& GlSurfacePrograms::Get(const SurfaceVariant& variant) {
    auto it = programs.find(variant);
    if (it != programs.end()) return *it->second;
    std::string defines;
    if (variant.textured) defines += "#define TEXTURED\n";
    if (variant.emissionTexture) defines += "#define EMISSION_TEXTURE\n";
    if (variant.vertexTint) defines += "#define VERTEX_TINT\n";
    if (variant.unlit) defines += "#define UNLIT\n";
    else if (variant.shadowTaps > 0) defines += "#define SHADOW_TAPS " + std::to_string(variant.shadowTaps >= 4 ? 4 : variant.shadowTaps) + "\n";
    const std::string fragment = shaders::WithDefines(shaders::kSurfaceFragment, defines);
    const std::string skinned = variant.skinned ? shaders::WithSkinning(shaders::kSurfaceVertex) : shaders::kSurfaceVertex;
    const std::string vertex = shaders::WithDefines(skinned.c_str(), variant.vertexTint ? "#define VERTEX_TINT\n" : "");
    auto program = std::make_unique<GlProgram>(variant.skinned ? "SkinnedSurface" : "Surface", vertex.c_str(), fragment.c_str());
    return *programs.emplace(variant, std::move(program)).first->second;
}

}  // namespace engine

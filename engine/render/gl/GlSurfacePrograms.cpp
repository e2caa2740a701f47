#include "engine/render/gl/GlSurfacePrograms.h"

#include "engine/render/gl/GlShaderSources.h"

#include <string>

namespace engine {

GlProgram& GlSurfacePrograms::Get(const SurfaceVariant& variant) {
    auto it = programs.find(variant);
    if (it != programs.end()) return *it->second;
    std::string defines;
    if (variant.textured) defines += "#define TEXTURED\n";
    if (variant.unlit) defines += "#define UNLIT\n";
    else if (variant.shadowTaps > 0) defines += "#define SHADOW_TAPS " + std::to_string(variant.shadowTaps >= 4 ? 4 : variant.shadowTaps) + "\n";
    const std::string fragment = shaders::WithDefines(shaders::kSurfaceFragment, defines);
    return *programs.emplace(variant, std::make_unique<GlProgram>("Surface", shaders::kSurfaceVertex, fragment.c_str())).first->second;
}

}  // namespace engine

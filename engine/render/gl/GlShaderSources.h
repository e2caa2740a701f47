#pragma once
// GLSL 3.30 sources of the renderer's programs. World positions and normals stay in the engine's
// left-handed space; only the clip matrices (built in CameraMath) speak OpenGL.

#include <string>
#include <string_view>

namespace engine::shaders {

// `source` with `defines` ("#define TEXTURED\n") after its version line.
std::string WithDefines(const char* source, std::string_view defines);
// The same vertex shader with linear-blend skinning by up to kMaxSkinJoints joints (attributes
// 4 joints, 5 weights; uniform uJoints[]): for the surface and depth programs of skinned models.
std::string WithSkinning(const char* vertexSource);

// Lit and unlit surfaces with sun shading, emission, a shadow map and linear depth fog.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
// Depth only: the shadow map and the outline stencil mask.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// An outline shell: the mesh pushed out along its smoothed normals by a width in pixels.
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
// Particles: soft round dots of their own colour, facing the camera.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// The scene target stretched over the window: one triangle that covers the screen.
extern const char* const kPresentVertex;
extern const char* const kSmoothFragment;
extern const char* const kPresentFragment;
// The glow: the bright parts, then a blur along a step (both with the present vertex shader).
extern const char* const kBloomBrightFragment;
extern const char* const kBloomBlurFragment;
// The sky: a gradient, the sun and clouds on the far plane.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::shaders

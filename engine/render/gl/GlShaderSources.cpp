#include "engine/render/gl/GlShaderSources.h"

#include "engine/render/Model.h"

#include <string>

namespace engine::shaders {

std::string WithDefines(const char* source, std::string_view defines) {
    const std::string text(source);
    const size_t firstLine = text.find('\n') + 1;
    return text.substr(0, firstLine) + std::string(defines) + text.substr(firstLine);
}

std::string WithSkinning(const char* source) {
    return WithDefines(source, "#define SKINNED\n#define MAX_JOINTS " + std::to_string(kMaxSkinJoints) + "\n");
}

// Linear-blend skinning when the program is built with SKINNED defined (see WithSkinning);
// otherwise the identity, which the compiler folds away.
#define SKINNING_GLSL                                                                                   \
    "#ifdef SKINNED\n"                                                                                  \
    "layout(location = 4) in uvec4 aJoints;\n"                                                          \
    "layout(location = 5) in vec4 aWeights;\n"                                                          \
    "uniform mat4 uJoints[MAX_JOINTS];\n"                                                               \
    "mat4 Skin() {\n"                                                                                   \
    "    return aWeights.x * uJoints[aJoints.x] + aWeights.y * uJoints[aJoints.y] +\n"                  \
    "           aWeights.z * uJoints[aJoints.z] + aWeights.w * uJoints[aJoints.w];\n"                   \
    "}\n"                                                                                               \
    "#else\n"                                                                                           \
    "mat4 Skin() { return mat4(1.0); }\n"                                                               \
    "#endif\n"

// The picture's exposure and its soft shoulder: colours up to the knee stay as they are; brighter
// ones (sunlit pale stone, a lamp, the sun) roll off towards white without reaching it, so they keep
// their detail instead of clipping. Applied to what is drawn, before it is stored in 8 bits.
#define EXPOSURE_GLSL                                                                                   \
    "uniform float uExposure;\n"                                                                        \
    "vec3 Expose(vec3 color) {\n"                                                                       \
    "    const float knee = 0.8;\n"                                                                     \
    "    vec3 exposed = color * uExposure;\n"                                                           \
    "    vec3 over = max(exposed - knee, 0.0);\n"                                                       \
    "    return min(exposed, knee) + over * (1.0 - knee) / (over + (1.0 - knee));\n"                    \
    "}\n"

// Sun, sky-over-ground ambient, shadow coordinates and fog depth are worked out per vertex: the
// art is flat-faced low-poly, where per-vertex and per-pixel light agree, and a software renderer
// pays for every instruction per pixel.
const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec2 aUv;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uClipFromWorld;
uniform mat4 uShadowFromWorld;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
out vec2 vUv;
out vec3 vShadowPosition;
out float vSun;
out float vSkyLight;
out float vFogDepth;
#ifdef VERTEX_TINT
// A batch of parts: each part's colour and glow in its vertices, the same across its faces.
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec3 aEmission;
flat out vec4 vColor;
flat out vec3 vEmission;
#endif
)" SKINNING_GLSL R"(
void main() {
#ifdef VERTEX_TINT
    vColor = aColor;
    vEmission = aEmission;
#endif
    mat4 skin = Skin();
    vec4 world = uWorld * (skin * vec4(aPosition, 1.0));
    vec3 normal = normalize(uNormalMatrix * (mat3(skin) * aNormal));
    // Images are stored top row first; texture coordinates start at the bottom.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    float facing = dot(normal, -uLightDirection);
    vSun = max(facing, 0.0);
    vSkyLight = 0.8 + 0.2 * normal.y;
    // Into the map's [0, 1] range, with a slope-scaled bias so grazing faces do not shadow themselves.
    vShadowPosition = (uShadowFromWorld * world).xyz * 0.5 + 0.5;
    vShadowPosition.z -= 0.0008 + 0.002 * (1.0 - clamp(facing, 0.0, 1.0));
    // Depth along the view, not distance: it interpolates exactly across large faces (the ground).
    vFogDepth = dot(world.xyz - uCameraPosition, uCameraForward);
    gl_Position = uClipFromWorld * world;
}
)";

// Built with TEXTURED, EMISSION_TEXTURE, VERTEX_TINT, UNLIT and SHADOW_TAPS defined as the part
// needs: a software renderer runs both sides of a branch, so each program does only its own work.
const char* const kSurfaceFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vShadowPosition;
in float vSun;
in float vSkyLight;
in float vFogDepth;
#ifdef VERTEX_TINT
flat in vec4 vColor;
flat in vec3 vEmission;
#define TINT vColor
#define EMISSION vEmission
#else
uniform vec4 uColor;
uniform vec3 uEmission;
#define TINT uColor
#define EMISSION uEmission
#endif
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;  // the depth where fog is full, and 1 / its depth range; no fog: far away
uniform float uBrightness;  // under a veil of the UI
#ifdef EMISSION_TEXTURE
uniform sampler2D uEmissionTexture;
#endif
out vec4 outColor;
)" EXPOSURE_GLSL R"(

#ifdef SHADOW_TAPS
float Shadow() {
    // Beyond the map's far plane counts as lit, as does outside its square (a white border).
    vec3 p = vec3(vShadowPosition.xy, min(vShadowPosition.z, 1.0));
#if SHADOW_TAPS == 1
    return texture(uShadowMap, p);
#elif SHADOW_TAPS == 2
    // Two filtered compares a texel apart on the diagonal: a 3x3 soft edge for half the price of four.
    return 0.5 * (texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z)) +
                  texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z)));
#else
    // Filtered compares on a rotated grid: an edge a few texels soft without blurring contact.
    const vec2 taps[4] = vec2[4](vec2(-0.7, -0.3), vec2(0.3, -0.7), vec2(0.7, 0.3), vec2(-0.3, 0.7));
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) lit += texture(uShadowMap, vec3(p.xy + taps[i] * uShadowTexel, p.z));
    return lit * 0.25;
#endif
}
#endif

void main() {
#ifdef TEXTURED
    vec4 base = TINT * texture(uTexture, vUv);
#else
    vec4 base = TINT;
#endif
#ifdef UNLIT
    outColor = vec4(Expose(base.rgb) * uBrightness, base.a);
#else
    float sun = vSun;
#ifdef SHADOW_TAPS
    sun *= Shadow();
#endif
    // Lit windows and lamps glow whatever the sun does; fog still swallows them far away.
#ifdef EMISSION_TEXTURE
    vec3 emission = EMISSION * texture(uEmissionTexture, vUv).rgb;
#else
    vec3 emission = EMISSION;
#endif
    vec3 color = base.rgb * (uAmbient * vSkyLight + uLightColor * sun) + emission;
    float clear = clamp((uFog.x - vFogDepth) * uFog.y, 0.0, 1.0);
    outColor = vec4(Expose(mix(uFogColor, color, clear)) * uBrightness, base.a);
#endif
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uClipFromMesh;
)" SKINNING_GLSL R"(
void main() { gl_Position = uClipFromMesh * (Skin() * vec4(aPosition, 1.0)); }
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

const char* const kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aSmoothNormal;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uClipFromWorld;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uClipFromWorld * (uWorld * vec4(aPosition, 1.0));
    vec4 clipNormal = uClipFromWorld * vec4(normalize(uNormalMatrix * aSmoothNormal), 0.0);
    // Push along the normal as seen on screen, a fixed number of pixels whatever the distance.
    vec2 onScreen = clipNormal.xy * uViewport;
    float length2 = dot(onScreen, onScreen);
    vec2 direction = length2 > 1e-12 ? onScreen * inversesqrt(length2) : vec2(0.0);
    clip.xy += direction * uWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

const char* const kFlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uClipFromWorld;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uClipFromWorld * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 outColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.6, 1.0, length(vCorner)));
    if (alpha <= 0.0) discard;
    outColor = vec4(vColor.rgb, alpha);
}
)";

const char* const kPresentVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Edges smoothed at the view's own resolution, before it is enlarged onto the window: a light
// form of fast approximate antialiasing. The luma of the four neighbours finds an edge and which
// way it runs, and the pixel is blended toward the neighbour across it by how much of the edge it
// likely covers. Five unfiltered fetches and no more: a software renderer pays for every texel
// read, so this runs on the view's pixels, never the window's, and the blend reuses the fetched
// neighbour instead of a filtered fetch between the two.
const char* const kSmoothFragment = R"(#version 330 core
uniform sampler2D uScene;
out vec4 outColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uScene, 0) - 1;
    vec3 cM = texelFetch(uScene, at, 0).rgb;
    vec3 cN = texelFetch(uScene, min(at + ivec2(0, 1), last), 0).rgb;
    vec3 cS = texelFetch(uScene, max(at - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 cE = texelFetch(uScene, min(at + ivec2(1, 0), last), 0).rgb;
    vec3 cW = texelFetch(uScene, max(at - ivec2(1, 0), ivec2(0)), 0).rgb;
    float lM = Luma(cM), lN = Luma(cN), lS = Luma(cS), lE = Luma(cE), lW = Luma(cW);
    float lMin = min(lM, min(min(lN, lS), min(lE, lW)));
    float lMax = max(lM, max(max(lN, lS), max(lE, lW)));
    float range = lMax - lMin;
    // Across a horizontal edge the luma changes up and down, and the other way round.
    bool horizontal = abs(lN + lS - 2.0 * lM) >= abs(lE + lW - 2.0 * lM);
    float towardPositive = horizontal ? abs(lN - lM) - abs(lS - lM) : abs(lE - lM) - abs(lW - lM);
    vec3 across = horizontal ? (towardPositive >= 0.0 ? cN : cS) : (towardPositive >= 0.0 ? cE : cW);
    // How far the pixel's luma is from its neighbours' mean says how much of it the edge covers.
    float cover = clamp(abs(0.25 * (lN + lS + lE + lW) - lM) / max(range, 1e-4), 0.0, 1.0);
    cover = cover * cover * 0.75;
    // Flat areas and faint detail keep their own pixel; across an edge it is blended toward the
    // neighbour, weighted by the cover.
    bool edge = range >= max(0.04, lMax * 0.1);
    outColor = vec4(edge ? mix(cM, across, cover) : cM, 1.0);
}
)";

// The view enlarged onto the window with one filtered fetch; built with BLOOM to add the glow
// texture.
const char* const kPresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
out vec4 outColor;

void main() {
    vec3 color = texture(uScene, vUv).rgb;
#ifdef BLOOM
    // Screened on rather than added: a glow brightens what it falls on but never burns it white.
    color += texture(uBloom, vUv).rgb * (1.0 - color);
#endif
    outColor = vec4(color, 1.0);
}
)";

// The glow's bright parts: a quarter-size copy of what exceeds the threshold (see GlBloom).
const char* const kBloomBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 outColor;
void main() {
    vec3 sum = texture(uScene, vUv + vec2(-1.0, -1.0) * uTexel).rgb + texture(uScene, vUv + vec2(1.0, -1.0) * uTexel).rgb +
               texture(uScene, vUv + vec2(-1.0, 1.0) * uTexel).rgb + texture(uScene, vUv + vec2(1.0, 1.0) * uTexel).rgb;
    vec3 color = sum * 0.25;
    // Only what is near white glows: lamps, lit windows, the sun; not a pale sky.
    float luma = dot(color, vec3(0.299, 0.587, 0.114));
    outColor = vec4(color * smoothstep(0.85, 1.0, luma) * 0.7, 1.0);
}
)";

// A nine-texel Gaussian along `uStep`, in five filtered fetches.
const char* const kBloomBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uStep;
out vec4 outColor;
void main() {
    vec3 color = texture(uScene, vUv).rgb * 0.227;
    color += (texture(uScene, vUv + uStep * 1.385).rgb + texture(uScene, vUv - uStep * 1.385).rgb) * 0.316;
    color += (texture(uScene, vUv + uStep * 3.231).rgb + texture(uScene, vUv - uStep * 3.231).rgb) * 0.070;
    outColor = vec4(color, 1.0);
}
)";

// The sky behind everything, with CLOUDS defined for its clouds; see GlSky.
const char* const kSkyVertex = R"(#version 330 core
uniform mat3 uRayFromScreen;
out vec3 vRay;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vRay = uRayFromScreen * vec3(corner, 1.0);
    // On the far plane: only pixels nothing was drawn on pass the depth test.
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uCloudCover;
uniform sampler2D uClouds;
uniform float uBrightness;
out vec4 outColor;
)" EXPOSURE_GLSL R"(
void main() {
    vec3 ray = normalize(vRay);
    float up = max(ray.y, 0.0);
    // Steep near the horizon, as a real sky is.
    float rise = 1.0 - (1.0 - up) * (1.0 - up);
    vec3 color = mix(uHorizon, uTop, rise);
    float toward = max(dot(ray, uToSun), 0.0);
    // A disc about three degrees across, a tight halo and a faint wide glow (powers by squaring:
    // cheaper than pow on a software renderer).
    float near = toward * toward;
    near *= near;
    near *= near;
    float halo = near * near;
    halo *= halo;
    halo *= halo;
    color += uSunColor * (smoothstep(0.9994, 0.9997, toward) * 3.0 + halo * halo * 0.5 + near * 0.12);
#ifdef CLOUDS
    // Clouds on a plane overhead, fading out toward the horizon where its texels crowd.
    float density = texture(uClouds, ray.xz / (up + 0.1) * 0.4).r;
    float cloud = smoothstep(0.9 - uCloudCover, 1.05 - uCloudCover, density) * smoothstep(0.02, 0.25, up);
    vec3 cloudColor = mix(vec3(0.97), uHorizon, 0.35) + uSunColor * (0.25 * near * near);
    color = mix(color, cloudColor, cloud * 0.85);
#endif
    outColor = vec4(Expose(color) * uBrightness, 1.0);
}
)";

}  // namespace engine::shaders

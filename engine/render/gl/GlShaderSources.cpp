#include "engine/render/gl/GlShaderSources.h"

#include "engine/render/Model.h"

namespace engine::shaders {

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

std::string WithSkinning(const char* source) {
    const std::string text(source);
    const size_t firstLine = text.find('\n') + 1;
    return text.substr(0, firstLine) + "#define SKINNED\n#define MAX_JOINTS " + std::to_string(kMaxSkinJoints) + "\n" +
           text.substr(firstLine);
}

const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec2 aUv;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uClipFromWorld;
uniform mat4 uShadowFromWorld;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowPosition;
)" SKINNING_GLSL R"(
void main() {
    mat4 skin = Skin();
    vec4 world = uWorld * (skin * vec4(aPosition, 1.0));
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * (mat3(skin) * aNormal);
    // Images are stored top row first; texture coordinates start at the bottom.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vShadowPosition = uShadowFromWorld * world;
    gl_Position = uClipFromWorld * world;
}
)";

const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowPosition;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uUnlit;
uniform int uShadows;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uEmissive;
uniform int uEmissiveTextured;
uniform sampler2D uEmissiveTexture;
out vec4 outColor;

float Sunlight(vec3 normal) {
    float facing = dot(normal, -uLightDirection);
    if (facing <= 0.0) return 0.0;
    if (uShadows == 0) return facing;
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return facing;
    // Slope-scaled bias keeps grazing surfaces from shadowing themselves.
    float bias = 0.0008 + 0.002 * (1.0 - facing);
    // One linear-filtered compare is a 2x2 soft edge.
    return facing * texture(uShadowMap, vec3(p.xy, p.z - bias));
}

void main() {
    // Most parts are plain colour; skipping the fetch matters on a software renderer.
    vec4 base = uTextured != 0 ? uColor * texture(uTexture, vUv) : uColor;
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 normal = normalize(vNormal);
        // A sky-over-ground ambient reads better than a flat one.
        vec3 ambient = uAmbient * (0.8 + 0.2 * normal.y);
        color = base.rgb * (ambient + uLightColor * Sunlight(normal));
        // Lit windows and lamps glow whatever the sun does; fog still swallows them far away.
        color += uEmissiveTextured != 0 ? uEmissive * texture(uEmissiveTexture, vUv).rgb : uEmissive;
        if (uFog != 0) {
            float distance = length(vWorldPosition - uCameraPosition);
            float clear = clamp((uFogRange.y - distance) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
            color = mix(uFogColor, color, clear);
        }
    }
    outColor = vec4(color, base.a);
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

const char* const kPresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 outColor;
void main() { outColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace engine::shaders

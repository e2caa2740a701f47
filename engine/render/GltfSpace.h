#pragma once
// glTF's right-handed space mirrored into ours (see ModelLoader.h): X flips.
#include "engine/core/Math.h"

namespace engine {

inline Vector3 GltfMirror(const Vector3& v) { return {-v.x, v.y, v.z}; }
inline Quaternion GltfMirror(const Quaternion& q) { return MakeQuaternion(q.x, -q.y, -q.z, q.w); }
inline glm::mat4 GltfMirror(const glm::mat4& m) {
    // S * m * S with S = diag(-1, 1, 1, 1): entries in row 0 or column 0 (not both) flip.
    glm::mat4 out = m;
    for (int i = 1; i < 4; ++i) {
        out[0][i] = -out[0][i];
        out[i][0] = -out[i][0];
    }
    return out;
}

}  // namespace engine

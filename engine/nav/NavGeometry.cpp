#include "engine/nav/NavGeometry.h"

namespace engine {

void NavGeometry::AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation) {
    const int first = static_cast<int>(vertices.size());
    const Vector3 half = size * 0.5f;
    // Corner i takes +half on axis a when bit a of i is set.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        vertices.push_back(center + rotation * corner);
    }
    // Two triangles per face, corners named by their bits (x = 1, y = 2, z = 4).
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3},  // top (+y)
        {0, 1, 5, 4},  // bottom
        {0, 4, 6, 2},  // -x
        {1, 3, 7, 5},  // +x
        {0, 2, 3, 1},  // -z
        {4, 5, 7, 6},  // +z
    };
    for (const auto& face : kFaces) {
        for (int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) triangles.push_back(first + corner);
    }
}

}  // namespace engine

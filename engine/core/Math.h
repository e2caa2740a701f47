#pragma once
// Vectors, rotations and colours. Y up, left-handed, +Z forward, +X right.
// Euler angles are degrees applied Z, then X, then Y: a camera at (26, 0, 0) looks 26 degrees down.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
// Components x, y, z, w. Note glm's constructor takes (w, x, y, z); use MakeQuaternion to avoid slips.
using Quaternion = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline Quaternion MakeQuaternion(float x, float y, float z, float w) { return Quaternion(w, x, y, z); }
inline Quaternion IdentityRotation() { return Quaternion(1, 0, 0, 0); }

Quaternion EulerToQuaternion(const Vector3& eulerDegrees);
// Degrees, each in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (+Z) points along `forward` with `up` as close to up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
// Shortest-path spherical interpolation, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);

inline Vector3 Forward(const Quaternion& q) { return q * Vector3(0, 0, 1); }
inline Vector3 Right(const Quaternion& q) { return q * Vector3(1, 0, 0); }
inline Vector3 Up(const Quaternion& q) { return q * Vector3(0, 1, 0); }

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float Clamp01(float value);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
Color LerpColor(const Color& a, const Color& b, float t);
float Distance(const Vector3& a, const Vector3& b);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);

}  // namespace engine

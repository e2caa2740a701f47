#pragma once
// What a value tween reads and writes, by kind of value. Internal to engine/tween.
#include "engine/tween/TweenRecord.h"

namespace engine::tweening {

// Values travel packed in a Vector4 (quaternions as x, y, z, w).
inline Vector4 Pack(float v) { return {v, 0, 0, 0}; }
inline Vector4 Pack(int v) { return {static_cast<float>(v), 0, 0, 0}; }
inline Vector4 Pack(const Vector2& v) { return {v.x, v.y, 0, 0}; }
inline Vector4 Pack(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
inline Vector4 Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline Vector4 Pack(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// Reads the start value and settles the end: relative offsets, the short way round for angles,
// the path from where the value is now.
void BeginValue(TweenRecord& record);
// Writes the value at eased progress k (0 = start, 1 = end; Back and Elastic go past both).
void WriteValue(TweenRecord& record, float k);

}  // namespace engine::tweening

#pragma once
// Internal to engine/physics: our math types to Bullet's and back. Both use the same numbers
// (quaternions x, y, z, w; the same rotation of vectors), so nothing flips here.
#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return MakeQuaternion(q.x(), q.y(), q.z(), q.w()); }

}  // namespace engine

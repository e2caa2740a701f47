#include "engine/tween/TweenValue.h"

#include <algorithm>
#include <cmath>

namespace engine::tweening {
namespace {

// Exact at both ends, so a tween lands on its end value to the bit.
float Mix(float a, float b, float k) { return a * (1 - k) + b * k; }
Vector4 Mix(const Vector4& a, const Vector4& b, float k) { return a * (1 - k) + b * k; }

Quaternion ToQuaternion(const Vector4& v) { return MakeQuaternion(v.x, v.y, v.z, v.w); }

template <typename T>
Accessor<T>& Access(TweenRecord& record) { return std::get<Accessor<T>>(record.accessor); }

Vector4 Snapped(const TweenState& state, Vector4 v) {
    return state.snapping ? Vector4(std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)) : v;
}

}  // namespace

void BeginValue(TweenRecord& record) {
    TweenState& s = record.state;
    switch (s.value) {
        case ValueKind::None: return;
        case ValueKind::Float: s.from = Pack(Access<float>(record).get()); break;
        case ValueKind::Int: s.from = Pack(Access<int>(record).get()); break;
        case ValueKind::Vector2: s.from = Pack(Access<Vector2>(record).get()); break;
        case ValueKind::Vector3:
        case ValueKind::Offset: s.from = Pack(Access<Vector3>(record).get()); break;
        case ValueKind::Color: s.from = Pack(Access<Color>(record).get()); break;
        case ValueKind::Quaternion: {
            const Quaternion start = Access<Quaternion>(record).get();
            s.from = Pack(start);
            if (s.relative) s.to = Pack(start * ToQuaternion(s.to));
            return;
        }
        case ValueKind::RotationOffset: s.from = Pack(Access<Quaternion>(record).get()); return;
        case ValueKind::EulerRotation: {
            const Vector3 start = QuaternionToEuler(Access<Quaternion>(record).get());
            s.from = Pack(start);
            // From here on `to` holds the turn still to make, not the end angles.
            if (!s.relative)
                s.to = {DeltaAngle(start.x, s.to.x), DeltaAngle(start.y, s.to.y), DeltaAngle(start.z, s.to.z), 0};
            return;
        }
        case ValueKind::Path: record.path.Begin(Access<Vector3>(record).get(), s.relative); return;
    }
    if (s.relative && s.value != ValueKind::Offset) s.to += s.from;
}

void WriteValue(TweenRecord& record, float k) {
    const TweenState& s = record.state;
    switch (s.value) {
        case ValueKind::None: return;
        case ValueKind::Float: Access<float>(record).set(Snapped(s, Mix(s.from, s.to, k)).x); return;
        case ValueKind::Int:
            Access<int>(record).set(static_cast<int>(std::nearbyint(Mix(s.from.x, s.to.x, k))));
            return;
        case ValueKind::Vector2: Access<Vector2>(record).set(Vector2(Snapped(s, Mix(s.from, s.to, k)))); return;
        case ValueKind::Vector3: Access<Vector3>(record).set(Vector3(Snapped(s, Mix(s.from, s.to, k)))); return;
        case ValueKind::Color: {
            const Vector4 c = Mix(s.from, s.to, k);
            Access<Color>(record).set(Color{c.x, c.y, c.z, c.w});
            return;
        }
        case ValueKind::Quaternion:
            Access<Quaternion>(record).set(SlerpUnclamped(ToQuaternion(s.from), ToQuaternion(s.to), k));
            return;
        case ValueKind::EulerRotation:
            Access<Quaternion>(record).set(EulerToQuaternion(Vector3(s.from + s.to * k)));
            return;
        case ValueKind::Offset: {
            const Vector3 offset = record.oscillation.At(std::clamp(k, 0.0f, 1.0f));
            Access<Vector3>(record).set(Vector3(Snapped(s, s.from + Pack(offset))));
            return;
        }
        case ValueKind::RotationOffset: {
            const Vector3 degrees = record.oscillation.At(std::clamp(k, 0.0f, 1.0f));
            Access<Quaternion>(record).set(ToQuaternion(s.from) * EulerToQuaternion(degrees));
            return;
        }
        case ValueKind::Path:
            Access<Vector3>(record).set(Vector3(Snapped(s, Pack(record.path.At(k)))));
            return;
    }
}

}  // namespace engine::tweening

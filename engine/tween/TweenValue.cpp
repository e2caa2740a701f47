/*
 * Carries a tween's value between the caller's getter and setter and the packed vectors in its
 * state. BeginValue reads the start and turns the end into the form WriteValue expects, so it must
 * run first; WriteValue then blends for one progress and hands the result to the setter. Both
 * switch on the same ValueKind, and a kind's two cases have to agree on what `from` and `to` mean.
 */
#include "engine/tween/TweenValue.h"

#include <algorithm>
#include <cmath>

namespace engine::tweening {
namespace {

// Exact at both ends, so a tween lands on its end value to the bit.
float Mix(float a, float b, float k) { return a * (1 - k) + b * k; }
Vector4 Mix(const Vector4& a, const Vector4& b, float k) { return a * (1 - k) + b * k; }

Quaternion ToQuaternion(const Vector4& v) { return MakeQuaternion(v.x, v.y, v.z, v.w); }

// std::get throws if the record holds a getter of another type, so T must be the one the tween was
// made with.
template <typename T>
T Read(TweenRecord& record) { return std::get<Getter<T>>(record.getter)(); }
template <typename T>
void Write(TweenRecord& record, const T& value) { std::get<Setter<T>>(record.setter)(value); }

// Rounds after blending, so the stored start and end keep their fractions.
Vector4 Snapped(const TweenState& state, Vector4 v) {
    return state.snapping ? Vector4(std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)) : v;
}

}  // namespace

void BeginValue(TweenRecord& record) {
    TweenState& s = record.state;
    switch (s.value) {
        case ValueKind::None: return;
        case ValueKind::Float: s.from = Pack(Read<float>(record)); break;
        case ValueKind::Int: s.from = Pack(Read<int>(record)); break;
        case ValueKind::Vector2: s.from = Pack(Read<Vector2>(record)); break;
        case ValueKind::Vector3:
        case ValueKind::Offset: s.from = Pack(Read<Vector3>(record)); break;
        case ValueKind::Color: s.from = Pack(Read<Color>(record)); break;
        // A relative end is multiplied onto the start, turning in the start's own frame. Returning
        // here skips the component-wise sum below, which would not give a rotation.
        case ValueKind::Quaternion: {
            const Quaternion start = Read<Quaternion>(record);
            s.from = Pack(start);
            if (s.relative) s.to = Pack(start * ToQuaternion(s.to));
            return;
        }
        case ValueKind::RotationOffset: s.from = Pack(Read<Quaternion>(record)); return;
        // Start 350 and end 10 give a turn of 20, so the tween runs up to 370 and not back through
        // 180. A relative end is already a turn and stays as given, so 720 makes two full circles.
        case ValueKind::EulerRotation: {
            const Vector3 start = QuaternionToEuler(Read<Quaternion>(record));
            s.from = Pack(start);
            // From here on `to` holds the turn still to make, not the end angles.
            if (!s.relative)
                s.to = {DeltaAngle(start.x, s.to.x), DeltaAngle(start.y, s.to.y), DeltaAngle(start.z, s.to.z), 0};
            return;
        }
        case ValueKind::Path: record.path.Begin(Read<Vector3>(record), s.relative); return;
    }
    // A relative end of 3 from a start of 2 becomes 5. Offset is left out because WriteValue never
    // reads its `to`.
    if (s.relative && s.value != ValueKind::Offset) s.to += s.from;
}

void WriteValue(TweenRecord& record, float k) {
    const TweenState& s = record.state;
    switch (s.value) {
        case ValueKind::None: return;
        case ValueKind::Float: Write<float>(record, Snapped(s, Mix(s.from, s.to, k)).x); return;
        case ValueKind::Int:
            // Rounds to the nearest whole number where a bare cast would truncate: 0 to 10 at k =
            // 0.37 writes 4, not 3.
            Write<int>(record, static_cast<int>(std::nearbyint(Mix(s.from.x, s.to.x, k))));
            return;
        case ValueKind::Vector2: Write<Vector2>(record, Vector2(Snapped(s, Mix(s.from, s.to, k)))); return;
        case ValueKind::Vector3: Write<Vector3>(record, Vector3(Snapped(s, Mix(s.from, s.to, k)))); return;
        case ValueKind::Color: {
            const Vector4 c = Mix(s.from, s.to, k);
            Write<Color>(record, Color{c.x, c.y, c.z, c.w});
            return;
        }
        case ValueKind::Quaternion:
            // Unclamped, so eases that pass 1 swing beyond the end rotation and come back.
            Write<Quaternion>(record, SlerpUnclamped(ToQuaternion(s.from), ToQuaternion(s.to), k));
            return;
        case ValueKind::EulerRotation:
            Write<Quaternion>(record, EulerToQuaternion(Vector3(s.from + s.to * k)));
            return;
        case ValueKind::Offset: {
            // The oscillation is sampled only within 0 to 1, so an overshooting ease holds at its
            // ends.
            const Vector3 offset = record.oscillation.At(std::clamp(k, 0.0f, 1.0f));
            Write<Vector3>(record, Vector3(Snapped(s, s.from + Pack(offset))));
            return;
        }
        case ValueKind::RotationOffset: {
            const Vector3 degrees = record.oscillation.At(std::clamp(k, 0.0f, 1.0f));
            // Multiplying on the right applies the wobble in the start rotation's own frame.
            Write<Quaternion>(record, ToQuaternion(s.from) * EulerToQuaternion(degrees));
            return;
        }
        case ValueKind::Path:
            Write<Vector3>(record, Vector3(Snapped(s, Pack(record.path.At(k)))));
            return;
    }
}

}  // namespace engine::tweening

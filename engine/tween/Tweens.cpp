/*
 * Turns the public tween calls into records on the installed TweenSystem. Value tweens pass
 * through MakeTween, which stores the kind, end, duration and accessors; the getter is not called
 * here, so the start value is not read yet. Punches, shakes and paths then look their record up
 * again to add the motion data their kind needs. The Transform shortcuts wrap a getter and setter
 * pair and name the transform as target. With no system installed, creation returns an empty
 * handle and the kill functions return 0.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenValue.h"

#include <cmath>

namespace engine::Tweens {

using namespace tweening;

namespace {

// The flag is static and never reset, so the error is logged once per process, however many tweens
// are dropped. Callers must handle nullptr.
TweenSystem* System() {
    TweenSystem* system = TweenSystem::Installed();
    if (!system) {
        static bool told = false;
        if (!told) Log::Error("No tween system is running; tweens are ignored");
        told = true;
    }
    return system;
}

// Negative, NaN and infinite durations all become 0 with a warning, so the record holds a finite,
// non-negative time.
double CheckedDuration(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning("Tween duration {} is not a time; using 0", seconds);
    return 0;
}

// The one place value tweens are made; every shortcut comes through here.
template <typename T>
Tween MakeTween(ValueKind kind, std::function<T()> get, std::function<void(T)> set, const Vector4& end,
                float duration, detail::DirectWrite direct = {}) {
    TweenSystem* system = System();
    if (!system) return {};
    // Checked before Create, so a refused tween leaves no half-filled record in the pool. Calling
    // an empty std::function would throw later, in the middle of a step.
    if (!get || !set) {
        Log::Error("A tween needs both a getter and a setter; none made");
        return {};
    }
    const TweenHandle handle = system->Create(TweenKind::Value);
    // Dereferenced without a check because the handle was made on the line before and nothing has
    // run since that could kill it.
    TweenRecord& record = *system->Find(handle);
    record.state.value = kind;
    // What the end means depends on the kind: a value for the plain kinds, degrees for
    // EulerRotation, and an unused zero for Offset, RotationOffset and Path.
    record.state.to = end;
    record.state.duration = CheckedDuration(duration);
    // Naming the alternative fixes which type Read and Write must ask for later. T therefore has
    // to suit the kind: Vector3 for Offset and Path, Quaternion for EulerRotation and
    // RotationOffset.
    record.getter.emplace<Getter<T>>(std::move(get));
    record.setter.emplace<Setter<T>>(std::move(set));
    record.directWrite = direct;
    return Tween(handle);
}

// Transform accessors. Each captures only the transform, so it fits the function's own buffer.
auto LocalPosition(Transform& t) {
    // The lambdas hold the transform by reference, so it must outlive every call the tween makes
    // to them. The shortcuts below also pass it to SetTarget, so that the tween can be killed by
    // its target.
    return std::pair{std::function<Vector3()>([&t] { return t.localPosition(); }),
                     std::function<void(Vector3)>([&t](Vector3 v) { t.SetLocalPosition(v); })};
}
auto LocalRotation(Transform& t) {
    return std::pair{std::function<Quaternion()>([&t] { return t.localRotation(); }),
                     std::function<void(Quaternion)>([&t](Quaternion q) { t.SetLocalRotation(q); })};
}
auto WorldRotation(Transform& t) {
    return std::pair{std::function<Quaternion()>([&t] { return t.rotation(); }),
                     std::function<void(Quaternion)>([&t](Quaternion q) { t.SetRotation(q); })};
}
auto WorldPosition(Transform& t) {
    return std::pair{std::function<Vector3()>([&t] { return t.position(); }),
                     std::function<void(Vector3)>([&t](Vector3 v) { t.SetPosition(v); })};
}
auto LocalScale(Transform& t) {
    return std::pair{std::function<Vector3()>([&t] { return t.localScale(); }),
                     std::function<void(Vector3)>([&t](Vector3 v) { t.SetLocalScale(v); })};
}

// The setter reads the whole position afresh on each write and replaces one component. Tweens on
// different axes of one transform can therefore run together: an X tween keeps whatever Y another
// tween has just written.
Tween MoveLocalAxis(Transform& t, int axis, float end, float duration) {
    return To([&t, axis] { return t.localPosition()[axis]; },
              [&t, axis](float value) {
                  Vector3 position = t.localPosition();
                  position[axis] = value;
                  t.SetLocalPosition(position);
              },
              end, duration)
        .SetTarget(t);
}

}  // namespace

namespace detail {

// Only the float overload takes a DirectWrite; the others leave MakeTween's empty default in
// place.
Tween MakeValue(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                DirectWrite direct) {
    return MakeTween<float>(ValueKind::Float, std::move(get), std::move(set), Pack(end), duration, direct);
}
Tween MakeValue(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return MakeTween<int>(ValueKind::Int, std::move(get), std::move(set), Pack(end), duration);
}
Tween MakeValue(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return MakeTween<Vector2>(ValueKind::Vector2, std::move(get), std::move(set), Pack(end), duration);
}
Tween MakeValue(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return MakeTween<Vector3>(ValueKind::Vector3, std::move(get), std::move(set), Pack(end), duration);
}
Tween MakeValue(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeTween<Color>(ValueKind::Color, std::move(get), std::move(set), Pack(end), duration);
}
Tween MakeValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end, float duration) {
    return MakeTween<Quaternion>(ValueKind::Quaternion, std::move(get), std::move(set), Pack(end), duration);
}

}  // namespace detail

// The accessors deal in quaternions while the end is in degrees, so the blend runs on angles and a
// relative turn can exceed a full circle.
Tween ToEuler(std::function<Quaternion()> get, std::function<void(Quaternion)> set, const Vector3& endDegrees,
              float duration) {
    return MakeTween<Quaternion>(ValueKind::EulerRotation, std::move(get), std::move(set), Pack(endDegrees), duration);
}

Tween Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& punch, float duration,
            int vibrato, float elasticity) {
    // The zero end is a placeholder, since an Offset tween adds its oscillation to the start
    // value. At progress k the setter receives start plus oscillation.
    const Tween tween = MakeTween<Vector3>(ValueKind::Offset, std::move(get), std::move(set), Vector4(0), duration);
    // Lookup gives nullptr when MakeTween refused, with no system or a missing accessor, and the
    // empty tween is then returned as it is.
    if (TweenRecord* record = TweenSystem::Lookup(tween.handle()))
        record->oscillation.BuildPunch(punch, duration, vibrato, elasticity);
    return tween;
}

Tween Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& strength, float duration,
            int vibrato, float randomness, bool fadeOut) {
    // Same Offset kind as Punch; only the curve built into the oscillation differs, so both are
    // played back by the same code.
    const Tween tween = MakeTween<Vector3>(ValueKind::Offset, std::move(get), std::move(set), Vector4(0), duration);
    if (TweenRecord* record = TweenSystem::Lookup(tween.handle()))
        record->oscillation.BuildShake(strength, duration, vibrato, randomness, fadeOut);
    return tween;
}

Tween Path(std::function<Vector3()> get, std::function<void(Vector3)> set, std::span<const Vector3> waypoints,
           float duration, int resolution) {
    const Tween tween = MakeTween<Vector3>(ValueKind::Path, std::move(get), std::move(set), Vector4(0), duration);
    // The waypoints must be in place before the tween starts, because BeginValue then begins the
    // path from the value's current position.
    if (TweenRecord* record = TweenSystem::Lookup(tween.handle())) record->path.SetWaypoints(waypoints, resolution);
    return tween;
}

// Works on the world position, whereas MoveLocal works relative to the parent. Both read their
// start when the tween begins, not when this is called.
Tween Move(Transform& t, const Vector3& end, float duration) {
    auto [get, set] = WorldPosition(t);
    return detail::MakeValue(std::move(get), std::move(set), end, duration).SetTarget(t);
}

Tween MoveLocal(Transform& t, const Vector3& end, float duration) {
    auto [get, set] = LocalPosition(t);
    return detail::MakeValue(std::move(get), std::move(set), end, duration).SetTarget(t);
}

Tween MoveLocalX(Transform& t, float end, float duration) { return MoveLocalAxis(t, 0, end, duration); }
Tween MoveLocalY(Transform& t, float end, float duration) { return MoveLocalAxis(t, 1, end, duration); }
Tween MoveLocalZ(Transform& t, float end, float duration) { return MoveLocalAxis(t, 2, end, duration); }

Tween Scale(Transform& t, const Vector3& end, float duration) {
    auto [get, set] = LocalScale(t);
    return detail::MakeValue(std::move(get), std::move(set), end, duration).SetTarget(t);
}

Tween Scale(Transform& t, float uniformEnd, float duration) { return Scale(t, Vector3(uniformEnd), duration); }

// Blends the three angles separately, each by its shorter way unless the tween is relative. The
// Quaternion overload below slerps straight between the two rotations instead.
Tween Rotate(Transform& t, const Vector3& endDegrees, float duration) {
    auto [get, set] = WorldRotation(t);
    return ToEuler(std::move(get), std::move(set), endDegrees, duration).SetTarget(t);
}

Tween Rotate(Transform& t, const Quaternion& end, float duration) {
    auto [get, set] = WorldRotation(t);
    return detail::MakeValue(std::move(get), std::move(set), end, duration).SetTarget(t);
}

Tween RotateLocal(Transform& t, const Vector3& endDegrees, float duration) {
    auto [get, set] = LocalRotation(t);
    return ToEuler(std::move(get), std::move(set), endDegrees, duration).SetTarget(t);
}

Tween RotateLocal(Transform& t, const Quaternion& end, float duration) {
    auto [get, set] = LocalRotation(t);
    return detail::MakeValue(std::move(get), std::move(set), end, duration).SetTarget(t);
}

Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = LocalPosition(t);
    return Punch(std::move(get), std::move(set), punch, duration, vibrato, elasticity).SetTarget(t);
}

Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = LocalScale(t);
    return Punch(std::move(get), std::move(set), punch, duration, vibrato, elasticity).SetTarget(t);
}

// Cannot go through Punch, whose accessors carry a Vector3. The RotationOffset kind turns the
// oscillation's degrees into a rotation and multiplies it onto the start.
Tween PunchRotation(Transform& t, const Vector3& degrees, float duration, int vibrato, float elasticity) {
    auto [get, set] = LocalRotation(t);
    const Tween tween =
        MakeTween<Quaternion>(ValueKind::RotationOffset, std::move(get), std::move(set), Vector4(0), duration);
    if (TweenRecord* record = TweenSystem::Lookup(tween.handle()))
        record->oscillation.BuildPunch(degrees, duration, vibrato, elasticity);
    return tween.SetTarget(t);
}

Tween ShakePosition(Transform& t, const Vector3& strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    auto [get, set] = LocalPosition(t);
    return Shake(std::move(get), std::move(set), strength, duration, vibrato, randomness, fadeOut).SetTarget(t);
}

// Waypoints are world positions here, since the accessors read and write the world position.
Tween Path(Transform& t, std::span<const Vector3> waypoints, float duration, int resolution) {
    auto [get, set] = WorldPosition(t);
    return Path(std::move(get), std::move(set), waypoints, duration, resolution).SetTarget(t);
}

// Without a system the result is a default, empty sequence, so callers get an object back either
// way.
TweenSequence Sequence() {
    TweenSystem* system = System();
    return system ? TweenSequence(system->Create(TweenKind::Sequence)) : TweenSequence();
}

// A record of kind Call with no getter or setter: it only runs out its duration, and the callback
// sits in onComplete. No target is set here, so killing by a transform does not reach it unless
// the caller adds one. An invalid delay counts as 0.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    TweenSystem* system = System();
    if (!system) return {};
    const TweenHandle handle = system->Create(TweenKind::Call);
    TweenRecord& record = *system->Find(handle);
    record.state.duration = CheckedDuration(seconds);
    record.state.unscaled = unscaled;
    record.onComplete = std::move(callback);
    return Tween(handle);
}

// With no system there is nothing to kill: quiet, so teardown after the system has gone is fine.
int Kill(const Object& target, bool complete) {
    // Asks Installed directly, because System would log an error when none is running.
    TweenSystem* system = TweenSystem::Installed();
    return system ? system->KillTarget(target, complete) : 0;
}

int Kill(int id, bool complete) {
    TweenSystem* system = TweenSystem::Installed();
    return system ? system->KillId(id, complete) : 0;
}

int Kill(std::string_view id, bool complete) {
    TweenSystem* system = TweenSystem::Installed();
    return system ? system->KillId(id, complete) : 0;
}

// A result of 0 can mean that nothing was alive or that no system is installed; the count does not
// tell them apart.
int KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Installed();
    return system ? system->KillAll(complete) : 0;
}

}  // namespace engine::Tweens

#pragma once
// Making tweens: a service in the style of the engine's other facades, working on the current
// TweenSystem. Every function returns a handle for further setup (Tween.h); with no TweenSystem
// running it logs once and returns a dead handle.
//
//   Tweens::MoveLocalY(arrow, start.y + 30, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
//   auto seq = Tweens::Sequence();
//   seq.Append(Tweens::Scale(t, 1.05f, 0.4f)).Join(fade).AppendInterval(0.1f).AppendCallback(done);
//
// Start values are read when a tween starts (after its delay), never when it is made. A routine
// waits for a tween with `co_await WaitUntil([tween] { return !tween.IsActive(); })`.
//
// Shortcuts for other kinds of objects (engine/ui adds its widgets' this way) are free functions
// in this namespace over To(), with the object as the target, so that Kill(target) finds the
// tween and the object's destruction stops it:
//
//   inline Tween Fade(CanvasGroup& group, float alpha, float duration) {
//       return To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration)
//           .SetTarget(group);
//   }
//
// Getters and setters that capture at most two pointers keep a tween free of allocations.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

#include <functional>
#include <initializer_list>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

class Transform;

namespace Tweens {

namespace detail {
// A float setter a playing tween calls straight, without std::function in between: a plain
// closure of at most one pointer (the usual "[&value](float v) { value = v; }"), copied whole.
struct DirectWrite {
    void (*call)(const void* closure, float value) = nullptr;  // nullptr: go through the std::function
    alignas(void*) unsigned char closure[sizeof(void*)] = {};
};
template <typename Setter>
DirectWrite DirectWriteOf(const Setter& setter) {
    DirectWrite direct;
    if constexpr (std::is_trivially_copyable_v<Setter> && sizeof(Setter) <= sizeof(void*) &&
                  alignof(Setter) <= alignof(void*) && std::is_invocable_v<const Setter&, float>) {
        new (direct.closure) Setter(setter);
        direct.call = [](const void* closure, float value) { (*static_cast<const Setter*>(closure))(value); };
    }
    return direct;
}

Tween MakeValue(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                DirectWrite direct = {});
Tween MakeValue(std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween MakeValue(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
Tween MakeValue(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween MakeValue(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
Tween MakeValue(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end, float duration);

template <typename T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                   std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                   std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;
template <typename Getter>
using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;
}  // namespace detail

// --- Any value, through a getter and a setter ------------------------------------------
// The kind of value is what the getter returns: float, int (whole numbers on every step, halves
// to even), Vector2, Vector3, Color (every channel, alpha included) or Quaternion (the short way).
// So To(getSlider, setSlider, 1, 0.5f) tweens a float even though the 1 is written as an int.
// An alpha is a float tween whose setter writes only the colour's a.
template <typename Getter, typename Setter>
Tween To(Getter getter, Setter setter, std::type_identity_t<detail::ValueOf<Getter>> end, float duration) {
    using T = detail::ValueOf<Getter>;
    static_assert(detail::kTweenable<T>, "Tweens::To animates float, int, Vector2, Vector3, Color or Quaternion");
    if constexpr (std::is_same_v<T, float>) {
        const detail::DirectWrite direct = detail::DirectWriteOf(setter);
        return detail::MakeValue(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), end,
                                 duration, direct);
    } else {
        return detail::MakeValue(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), end,
                                 duration);
    }
}

// A rotation towards Euler angles (degrees), each angle turning the short way; with SetRelative,
// by exactly these angles.
Tween ToEuler(std::function<Quaternion()> get, std::function<void(Quaternion)> set, const Vector3& endDegrees,
              float duration);
// Punch: out along `punch` and back in shrinking swings; ends exactly at the start value.
// vibrato: swings per second; elasticity 0..1: how far the back swings pass the start.
Tween Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& punch, float duration,
            int vibrato = 10, float elasticity = 1);
// Shake: random jolts scaled by `strength` per axis; each turns up to `randomness` degrees
// (0..180) from straight back; shrinking with fadeOut; ends exactly at the start value.
Tween Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& strength, float duration,
            int vibrato = 10, float randomness = 90, bool fadeOut = true);
// Along a Catmull-Rom curve from the value at the start through the waypoints, at constant
// speed, ending exactly on the last one. resolution: length samples per segment.
Tween Path(std::function<Vector3()> get, std::function<void(Vector3)> set, std::span<const Vector3> waypoints,
           float duration, int resolution = 10);

// --- Transforms (each has the transform as its target) ---------------------------------
Tween Move(Transform& transform, const Vector3& end, float duration);  // world position
Tween MoveLocal(Transform& transform, const Vector3& end, float duration);
Tween MoveLocalX(Transform& transform, float end, float duration);  // one axis; the others stay free
Tween MoveLocalY(Transform& transform, float end, float duration);
Tween MoveLocalZ(Transform& transform, float end, float duration);
Tween Scale(Transform& transform, const Vector3& end, float duration);  // local scale
Tween Scale(Transform& transform, float uniformEnd, float duration);
// Rotations: to Euler angles, each the short way, or to a quaternion, the short way round.
Tween Rotate(Transform& transform, const Vector3& endDegrees, float duration);  // world rotation
Tween Rotate(Transform& transform, const Quaternion& end, float duration);
Tween RotateLocal(Transform& transform, const Vector3& endDegrees, float duration);
Tween RotateLocal(Transform& transform, const Quaternion& end, float duration);
// Punches and the shake work on the local pose; rotation punches are in local Euler degrees.
Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, const Vector3& degrees, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween ShakePosition(Transform& transform, const Vector3& strength, float duration, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
// World position along a path through the waypoints.
Tween Path(Transform& transform, std::span<const Vector3> waypoints, float duration, int resolution = 10);
inline Tween Path(Transform& transform, std::initializer_list<Vector3> waypoints, float duration, int resolution = 10) {
    return Path(transform, std::span<const Vector3>(waypoints.begin(), waypoints.size()), duration, resolution);
}

// --- Timelines and calls ---------------------------------------------------------------
TweenSequence Sequence();
// Calls `callback` once, `seconds` from now, in scaled time (or unscaled). The call is the
// tween's OnComplete.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

// --- Killing ---------------------------------------------------------------------------
// Kills every tween on the target, or with the id; a sequence holding one dies whole. With
// complete, each first jumps to its end. Returns how many were killed.
int Kill(const Object& target, bool complete = false);
int Kill(int id, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int KillAll(bool complete = false);

}  // namespace Tweens
}  // namespace engine

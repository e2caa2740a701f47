#pragma once
// The pooled state behind one tween handle: a value tween, a sequence or a delayed call.
// Internal to engine/tween; game code holds handles (Tween.h), never records.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Oscillation.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine::tweening {

inline constexpr std::uint32_t kNoTween = TweenHandle::kNone;

enum class TweenKind : std::uint8_t { Value, Sequence, Call };

// What a value tween writes, and how it gets from start to end.
enum class ValueKind : std::uint8_t {
    None,
    Float,
    Int,            // rounded to the nearest whole number, halves to even
    Vector2,
    Vector3,
    Color,
    Quaternion,     // the short way round
    EulerRotation,  // quaternion accessor; each angle turns the short way to its end
    Offset,         // punch or shake: start + oscillation
    RotationOffset, // punch of a rotation: start * oscillation (Euler degrees)
    Path,           // along the Catmull-Rom path
};

enum class IdKind : std::uint8_t { None, Number, Text };

template <typename T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};
using AnyAccessor = std::variant<std::monostate, Accessor<float>, Accessor<int>, Accessor<Vector2>,
                                 Accessor<Vector3>, Accessor<Color>, Accessor<Quaternion>>;

struct SequenceItem {
    double at = 0;                      // seconds from the sequence's start
    std::uint32_t child = kNoTween;     // a tween, or kNoTween for a callback
    std::function<void()> callback;
};

// Settings and playhead: plain data, reset in one assignment when the slot is reused.
struct TweenState {
    TweenKind kind = TweenKind::Value;
    ValueKind value = ValueKind::None;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    IdKind idKind = IdKind::None;
    int id = 0;
    int loops = 1;  // -1: endless
    double duration = 0;  // seconds of one loop
    double delay = 0;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;
    bool relative = false;
    bool snapping = false;
    bool started = false;     // the delay is over and the start value was read
    bool advanced = false;    // stepped at least once: too late to put into a sequence
    bool complete = false;
    bool targetLost = false;  // inside a sequence, its target died: it writes no more
    bool hasCallbacks = false;  // an update, loop or completion callback was ever set
    double elapsed = 0;       // seconds since it began, delay included
    int loop = 0;             // playhead: the loop being played
    int completedLoops = 0;
    std::uint32_t parent = kNoTween;  // the sequence it belongs to
    // Value tweens: start and end, packed (quaternions x, y, z, w; Euler rotations hold the
    // start angles and the turn still to make).
    Vector4 from{0};
    Vector4 to{0};
    // Sequences: where the items were last driven to (-1: before the start), and the start of
    // the tween added last, where Join puts the next.
    double sequenceTime = -1;
    double lastAddedAt = 0;
    const Object* target = nullptr;
};

struct TweenRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    TweenState state;
    std::shared_ptr<ObjectLife> targetLife;  // empty when the tween has no target
    std::shared_ptr<ObjectLife> linkLife;    // empty when it is linked to nothing
    std::string textId;
    AnyAccessor accessor;
    CatmullRomPath path;
    Oscillation oscillation;
    std::vector<SequenceItem> items;  // sequences, ordered by time
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // The target or the linked object is gone: the tween must not write any more.
    bool TargetDestroyed() const {
        return (targetLife && targetLife->target == nullptr) || (linkLife && linkLife->target == nullptr);
    }
    // Seconds the tween takes inside a sequence: delay plus every loop.
    double Span() const { return state.delay + state.duration * std::max(1, state.loops); }
};

}  // namespace engine::tweening

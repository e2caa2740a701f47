#pragma once
// The pooled state behind one tween handle: a value tween, a sequence or a delayed call.
// Internal to engine/tween; game code holds handles (Tween.h), never records.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Oscillation.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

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

// A value tween reads its value once, when it starts, and writes it on every step.
template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(T)>;
using AnyGetter = std::variant<std::monostate, Getter<float>, Getter<int>, Getter<Vector2>, Getter<Vector3>,
                               Getter<Color>, Getter<Quaternion>>;
using AnySetter = std::variant<std::monostate, Setter<float>, Setter<int>, Setter<Vector2>, Setter<Vector3>,
                               Setter<Color>, Setter<Quaternion>>;

struct TweenRecord;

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

// What a playing value tween touches on most frames, kept apart from its record in a dense array
// (one per pool slot) so a frame's walk over thousands of tweens reads one cache line each.
// While `active`, the tween runs the system's short path and `elapsed` here is its playhead: the
// record's copy is stale until the system settles it, which every lookup of the record does first.
// Copies, taken when it starts.
struct alignas(64) TweenHotState {
    double elapsed = 0;
    double loopStart = 0;  // the elapsed time at which the loop being played began
    double perSecond = 0;  // 1 / duration: a multiply per frame instead of a divide
    const ObjectLife* life = nullptr;  // its target's or its link's (with both it takes the full step)
    // A float tween with a plain closure writes its blend straight through this; the others
    // write through their record.
    Tweens::detail::DirectWrite write;
    float fromX = 0;
    float toX = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool backwards = false;
    bool active = false;
};
static_assert(sizeof(TweenHotState) == 64, "one cache line per playing tween");

struct TweenRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    TweenState state;
    TweenHotState* hot = nullptr;  // this slot's entry in the dense array; set once, never moves
    std::shared_ptr<ObjectLife> targetLife;  // empty when the tween has no target
    std::shared_ptr<ObjectLife> linkLife;    // empty when it is linked to nothing
    std::string textId;
    AnyGetter getter;
    AnySetter setter;
    Tweens::detail::DirectWrite directWrite;  // float tweens with a plain closure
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

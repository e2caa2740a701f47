#pragma once
// Handles to running tweens, with the fluent setup calls (sequences: TweenSequence.h):
//
//   Tweens::MoveLocal(t, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f)
//       .SetLoops(-1, LoopType::Yoyo).SetUnscaled().OnComplete([] { ... });
//
// A handle is a small value (pool slot + generation). Keep it as long as you like: once its tween
// has died (completed, killed), every call on it does nothing and every query answers false.
// Tweens start by themselves at the next tween step of the frame; set them up right away.
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end to the start
};

struct TweenHandle {
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;
};

// What tweens and sequences share. A tween inside a sequence plays on the sequence's clock:
// Play, Pause, Restart and Kill act on the outermost sequence, and its timing (delay, loops,
// unscaled) can no longer change once it has been added.
template <typename Self>
class TweenControls {
public:
    // Seconds before the first loop starts; the start value is read when it ends.
    Self SetDelay(float seconds) const;
    // count: loops to play, -1 for endless. Inside a sequence an endless tween plays once.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Unscaled tweens advance by real time, also at time scale 0.
    Self SetUnscaled(bool unscaled = true) const;
    // On by default: a completed tween dies. Off keeps it, complete, for Restart.
    Self SetAutoKill(bool autoKill) const;
    // Names for Tweens::Kill. The target is also watched: once it is destroyed the tween dies at
    // its next step without writing anything (inside a sequence it just stops writing).
    Self SetId(int id) const;
    Self SetId(std::string_view id) const;
    Self SetTarget(const Object& target) const;
    // Dies with `owner` like with a target, but Kill(owner) does not find it: for a tween that
    // writes into an object without being "on" it (a counter's label, say).
    Self SetLink(const Object& owner) const;

    // Called after each step's value is written; at the end of each loop; once at the very end.
    Self OnUpdate(std::function<void()> callback) const;
    Self OnStepComplete(std::function<void()> callback) const;
    Self OnComplete(std::function<void()> callback) const;

    void Play() const;
    void Pause() const;
    // Back to the start values, delay included, and playing.
    void Restart() const;
    // With complete, jumps to the end first (firing the callbacks on the way); an endless tween
    // ends at the end of its current loop. Without, values stay where they are.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused and not complete
    bool IsComplete() const;

    TweenHandle handle() const { return key; }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenHandle handle) : key(handle) {}
    Self self() const { return static_cast<const Self&>(*this); }

    TweenHandle key;
};

// One value animated over a duration (see Tweens.h for the ways to make one).
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenHandle handle) : TweenControls(handle) {}

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    // The end is an offset from the start value (read when the tween starts).
    Tween SetRelative(bool relative = true) const;
    // Rounds positions and numbers to whole units on every step.
    Tween SetSnapping(bool snapping = true) const;
};

extern template class TweenControls<Tween>;

}  // namespace engine

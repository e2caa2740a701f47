#pragma once
// A handle to a timeline of tweens and callbacks:
//
//   Tweens::Sequence().Append(squash).Append(release).AppendInterval(0.1f).AppendCallback(done).SetLoops(2);
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// Tweens and callbacks on one timeline. Build it in the frame you make it: once it has started,
// or has been put inside another sequence, adding to it is refused. Its timeline runs linearly;
// ease the tweens inside. Killing a sequence kills everything in it. Callbacks fire when the
// timeline passes them going forward.
class TweenSequence : public TweenControls<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenHandle handle) : TweenControls(handle) {}

    // After everything added so far.
    TweenSequence Append(Tween tween) const;
    // Alongside the tween added last (it starts at the same time).
    TweenSequence Join(Tween tween) const;
    // At a time from the sequence's start, overlapping whatever runs then.
    TweenSequence Insert(float atSeconds, Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;
    TweenSequence InsertCallback(float atSeconds, std::function<void()> callback) const;

    // A sequence nests inside another as one of its tweens.
    operator Tween() const { return Tween(key); }
};

extern template class TweenControls<TweenSequence>;

}  // namespace engine

/*
 * Turns each building call into a time in seconds and hands the item to the system, which keeps
 * the timeline in order. Append and Join take their times from the sequence as it stands, so the
 * order of calls matters. A successful lookup also proves that a system is installed before it is
 * used.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

using namespace tweening;


TweenSequence TweenSequence::Append(Tween tween) const {
    // Appended to a 2 s sequence, a 0.5 s tween starts at 2 and makes it 2.5 s long.
    if (const TweenRecord* record = TweenSystem::Lookup(key))
        TweenSystem::Installed()->AddToSequence(key, tween.handle(), record->state.duration);
    return *this;
}

TweenSequence TweenSequence::Join(Tween tween) const {
    // Insert moves this time too; intervals and callbacks do not.
    if (const TweenRecord* record = TweenSystem::Lookup(key))
        TweenSystem::Installed()->AddToSequence(key, tween.handle(), record->state.lastAddedAt);
    return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, Tween tween) const {
    if (TweenSystem::Lookup(key)) TweenSystem::Installed()->AddToSequence(key, tween.handle(), std::max(0.0f, atSeconds));
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (TweenSystem::Lookup(key)) TweenSystem::Installed()->ExtendSequence(key, seconds);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    if (const TweenRecord* record = TweenSystem::Lookup(key))
        TweenSystem::Installed()->AddCallbackToSequence(key, std::move(callback), record->state.duration);
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    // A callback past the end lengthens the sequence to reach it.
    if (TweenSystem::Lookup(key))
        TweenSystem::Installed()->AddCallbackToSequence(key, std::move(callback), std::max(0.0f, atSeconds));
    return *this;
}

}  // namespace engine

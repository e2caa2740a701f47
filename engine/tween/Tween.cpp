/*
 * Carries out the fluent calls on tween handles by looking up the pooled record afresh each time
 * and changing its state. A dead handle or an absent system yields no record, so setters fall
 * through and queries answer false. The lookup also settles a playing tween out of the system's
 * short path, so a change counts from the next full step. Settings go to the tween's own record,
 * while play, pause, restart and kill go to its outermost sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

using namespace tweening;

namespace {

// The outermost sequence's record: it owns the clock of everything inside it.
TweenRecord* LookupRoot(TweenHandle handle) {
    TweenSystem* system = TweenSystem::Installed();
    return system ? system->Find(system->RootOf(handle)) : nullptr;
}

// Timing changes are refused once the tween is on a sequence's timeline, which was laid out
// with the old values.
TweenRecord* LookupTiming(TweenHandle handle, const char* setting) {
    // The sequence's duration took in this tween's span when it was added and is not worked out
    // again.
    TweenRecord* record = TweenSystem::Lookup(handle);
    if (record && record->state.parent != kNoTween) {
        Log::Warning("Tween {} ignored: the tween already belongs to a sequence", setting);
        return nullptr;
    }
    return record;
}

void SetCallback(TweenRecord& record, std::function<void()>& slot, std::function<void()> callback) {
    // The short path calls no callbacks, so it must refuse such tweens. The flag stays set even if
    // an empty callback later clears the slot.
    if (callback) record.state.hasCallbacks = true;  // it leaves the system's fast path for good
    slot = std::move(callback);
}

}  // namespace

template <typename Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    if (TweenRecord* record = LookupTiming(key, "delay")) record->state.delay = std::max(0.0f, seconds);
    return self();
}

template <typename Self>
Self TweenControls<Self>::SetLoops(int count, LoopType type) const {
    if (TweenRecord* record = LookupTiming(key, "loops")) {
        // -5 becomes -1 (endless) and 0 becomes 1.
        record->state.loops = count < 0 ? -1 : std::max(1, count);
        record->state.loopType = type;
    }
    return self();
}

template <typename Self>
Self TweenControls<Self>::SetUnscaled(bool unscaled) const {
    if (TweenRecord* record = LookupTiming(key, "time mode")) record->state.unscaled = unscaled;
    return self();
}

template <typename Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    // Read at the moment a tween outside any sequence completes; switching it on afterwards does
    // not kill one already complete.
    if (TweenRecord* record = TweenSystem::Lookup(key)) record->state.autoKill = autoKill;
    return self();
}

template <typename Self>
Self TweenControls<Self>::SetId(int id) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) {
        // A tween has one id: a number replaces a text, and the other way round.
        record->state.idKind = IdKind::Number;
        record->state.id = id;
    }
    return self();
}

template <typename Self>
Self TweenControls<Self>::SetId(std::string_view id) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) {
        record->state.idKind = IdKind::Text;
        record->textId.assign(id);
    }
    return self();
}

template <typename Self>
Self TweenControls<Self>::SetTarget(const Object& target) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) {
        record->state.target = &target;
        // Killing by target needs both the address and a life still pointing to it, so a new
        // object at a reused address does not match.
        record->targetLife = target.Life();
    }
    return self();
}

template <typename Self>
Self TweenControls<Self>::SetLink(const Object& owner) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) record->linkLife = owner.Life();
    return self();
}

template <typename Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) SetCallback(*record, record->onUpdate, std::move(callback));
    return self();
}

template <typename Self>
Self TweenControls<Self>::OnStepComplete(std::function<void()> callback) const {
    // Called once per loop end passed, so a long step over three ends calls it three times.
    if (TweenRecord* record = TweenSystem::Lookup(key)) SetCallback(*record, record->onStepComplete, std::move(callback));
    return self();
}

template <typename Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) SetCallback(*record, record->onComplete, std::move(callback));
    return self();
}

template <typename Self>
void TweenControls<Self>::Play() const {
    if (TweenRecord* root = LookupRoot(key)) root->state.paused = false;
}

template <typename Self>
void TweenControls<Self>::Pause() const {
    // The lookup matters here: while the hot state is active, the frame step does not look at
    // `paused`.
    if (TweenRecord* root = LookupRoot(key)) root->state.paused = true;
}

template <typename Self>
void TweenControls<Self>::Restart() const {
    if (TweenSystem* system = TweenSystem::Installed()) system->Restart(key);
}

template <typename Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (TweenSystem* system = TweenSystem::Installed()) system->Kill(key, complete);
}

template <typename Self>
bool TweenControls<Self>::IsActive() const {
    return TweenSystem::Lookup(key) != nullptr;
}

template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
    // Answers for the whole sequence, so a tween inside it counts as playing even before its own
    // start or after its end.
    const TweenRecord* root = LookupRoot(key);
    return root && !root->state.paused && !root->state.complete;
}

template <typename Self>
bool TweenControls<Self>::IsComplete() const {
    const TweenRecord* record = TweenSystem::Lookup(key);
    return record && record->state.complete;
}

// Both handle types share these definitions; TweenSequence's own calls are in TweenSequence.cpp.
template class TweenControls<Tween>;
// The member definitions live in this file and the headers declare both instantiations extern, so
// callers elsewhere link against these.
template class TweenControls<TweenSequence>;

// --- Tween -------------------------------------------------------------------------------

Tween Tween::SetEase(Ease ease) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) {
        // A sequence can arrive here because its handle converts to Tween.
        if (record->state.kind == TweenKind::Sequence)
            Log::Warning("Tween ease ignored: a sequence runs linearly; ease the tweens inside it");
        else
            record->state.ease = ease;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (TweenRecord* record = TweenSystem::Lookup(key)) record->state.relative = relative;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    // Snapped tweens take the full step every frame, as the short path writes unrounded blends.
    if (TweenRecord* record = TweenSystem::Lookup(key)) record->state.snapping = snapping;
    return *this;
}

}  // namespace engine

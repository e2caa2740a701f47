#include "engine/tween/TweenSystem.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenValue.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace tweening;

namespace {

// Where a playhead stands: the loop being played, seconds into it, and whether it is all over.
struct Playhead {
    int loop = 0;
    double position = 0;
    bool done = false;
};

// Loops to play; -1 for endless. A tween without duration plays its loops at once.
int LoopCount(const TweenState& s) { return s.duration <= 0 ? std::max(1, s.loops) : s.loops; }

Playhead Locate(const TweenState& s, double local) {
    const int count = LoopCount(s);
    if (s.duration <= 0) return {count - 1, 0, true};
    const double duration = s.duration;
    if (count > 0 && local >= duration * count) return {count - 1, duration, true};
    const double loop = std::floor(local / duration);
    return {static_cast<int>(loop), std::clamp(local - loop * duration, 0.0, duration), false};
}

// A sequence time before everything on it: rewinding there puts every item before its start, so
// the next pass plays each again, instant ones and callbacks at time 0 included.
constexpr double kBeforeStart = -1;
// Sequence times are sums of durations, which do not add up exactly: a time this close to a
// tween's end is its end.
constexpr double kTimeTolerance = 1e-9;

// The item's own time at a sequence time; negative before it starts.
double TimeInChild(double sequenceTime, const SequenceItem& item, double span) {
    const double time = std::min(sequenceTime - item.at, span);
    return time > span - kTimeTolerance ? span : time;
}

void InsertInTimeOrder(std::vector<SequenceItem>& items, SequenceItem item) {
    // What is added later at the same time goes after.
    const auto place = std::upper_bound(items.begin(), items.end(), item.at,
                                        [](double time, const SequenceItem& other) { return time < other.at; });
    items.insert(place, std::move(item));
}

bool RunsBackwards(const TweenState& s, int loop) { return s.loopType == LoopType::Yoyo && loop % 2 == 1; }

float EasedProgress(const TweenState& s, const Playhead& at) {
    float t = s.duration <= 0 ? 1.0f : static_cast<float>(at.position / s.duration);
    if (RunsBackwards(s, at.loop)) t = 1 - t;
    return ApplyEase(s.ease, t);
}

}  // namespace

TweenSystem::TweenSystem(Engine& owner) : engine(owner) { engine.AddSystem(FramePhase::Tweens, *this); }

TweenSystem::~TweenSystem() { engine.RemoveSystem(*this); }

TweenRecord& TweenSystem::At(std::uint32_t index) { return chunks[index / kChunkSize][index % kChunkSize]; }
TweenHotState& TweenSystem::HotAt(std::uint32_t index) { return hotChunks[index / kChunkSize][index % kChunkSize]; }
const TweenRecord& TweenSystem::At(std::uint32_t index) const { return chunks[index / kChunkSize][index % kChunkSize]; }

// --- Pool -----------------------------------------------------------------------------

TweenHandle TweenSystem::Create(TweenKind kind) {
    if (freeSlots.empty() && !deadSlots.empty() && !stepping && callbackDepth == 0) Collect();
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (recordCount % kChunkSize == 0) {
            chunks.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
            hotChunks.push_back(std::make_unique<TweenHotState[]>(kChunkSize));
            for (std::uint32_t i = 0; i < kChunkSize; ++i) {
                chunks.back()[i].hot = &hotChunks.back()[i];
            }
            // Every list of slots fits the whole pool, so none of them grows between pool growths.
            const size_t capacity = chunks.size() * kChunkSize;
            roots.reserve(capacity);
            freeSlots.reserve(capacity);
            deadSlots.reserve(capacity);
            killScratch.reserve(capacity);
        }
        index = recordCount++;
    }
    TweenRecord& record = At(index);
    record.alive = true;
    record.state.kind = kind;
    roots.push_back(index);
    return {index, record.generation};
}

TweenRecord* TweenSystem::Find(TweenHandle handle) {
    if (handle.index >= recordCount) return nullptr;
    TweenRecord& record = At(handle.index);
    if (!record.alive || record.generation != handle.generation) return nullptr;
    // Whoever asks may read or change anything: the record must be whole again.
    Settle(record);
    return &record;
}

TweenRecord* TweenSystem::Lookup(TweenHandle handle) {
    TweenSystem* current = Installed();
    return current ? current->Find(handle) : nullptr;
}

TweenHandle TweenSystem::RootOf(TweenHandle handle) {
    if (!Find(handle)) return {};
    // A sequence outlives what it holds, so every parent on the way is alive.
    while (At(handle.index).state.parent != kNoTween) {
        const std::uint32_t parent = At(handle.index).state.parent;
        handle = {parent, At(parent).generation};
    }
    return handle;
}

void TweenSystem::MarkDead(std::uint32_t index) {
    TweenRecord& record = At(index);
    if (!record.alive) return;
    Settle(record);
    record.alive = false;
    ++record.generation;  // every handle to it reads as dead from now on
    deadSlots.push_back(index);
    for (const SequenceItem& item : record.items)
        if (item.child != kNoTween) MarkDead(item.child);
}

void TweenSystem::Collect() {
    // Most frames nothing died and nothing went into a sequence: the roots stand as they are.
    if (deadSlots.empty() && !rootsLeft) return;
    rootsLeft = false;
    std::erase_if(roots, [this](std::uint32_t index) {
        const TweenRecord& record = At(index);
        return !record.alive || record.state.parent != kNoTween;
    });
    for (std::uint32_t index : deadSlots) Recycle(index);
    deadSlots.clear();
}

void TweenSystem::Recycle(std::uint32_t index) {
    TweenRecord& record = At(index);
    // Clearing keeps the buffers, so the next tween in this slot reuses them.
    record.state = {};
    record.targetLife.reset();
    record.linkLife.reset();
    record.textId.clear();
    record.getter = std::monostate{};
    record.setter = std::monostate{};
    record.directWrite = {};
    record.hot->active = false;
    record.path.Clear();
    record.oscillation.Clear();
    record.items.clear();
    record.onUpdate = nullptr;
    record.onStepComplete = nullptr;
    record.onComplete = nullptr;
    freeSlots.push_back(index);
}

// --- Frame step -------------------------------------------------------------------------

[[gnu::always_inline]] inline bool TweenSystem::AdvanceShortPath(TweenHotState& hot, double delta, std::uint32_t index) {
    const double time = hot.elapsed + delta;
    const double progress = (time - hot.loopStart) * hot.perSecond;
    if (progress >= 1) return false;
    if (hot.life && !hot.life->target) return false;
    hot.elapsed = time;
    float t = static_cast<float>(progress);
    if (hot.backwards) t = 1 - t;
    const float k = ApplyEase(hot.ease, t);
    if (hot.write.call) hot.write.call(hot.write.closure, hot.fromX * (1 - k) + hot.toX * k);  // WriteValue's blend
    else WriteValue(At(index), k);
    return true;
}


void TweenSystem::Step(FramePhase) {
    const Clock& clock = engine.clock();
    // This frame's times stay as they are while it steps (a new time scale counts next frame).
    const float scaledDelta = clock.deltaTime;
    const float unscaledDelta = clock.unscaledDeltaTime;
    stepping = true;
    const size_t count = roots.size();  // tweens made during the step start next frame
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t index = roots[i];
        TweenHotState& hot = HotAt(index);
        if (hot.active) {
            const float delta = hot.unscaled ? unscaledDelta : scaledDelta;
            if (delta <= 0 || AdvanceShortPath(hot, delta, index)) continue;
            Settle(At(index));  // a loop's end or a lost target: the full step below deals with it
        }
        TweenRecord& record = At(index);
        TweenState& s = record.state;
        if (!record.alive || s.parent != kNoTween || s.paused || s.complete) continue;
        const float delta = s.unscaled ? unscaledDelta : scaledDelta;
        if (delta <= 0) continue;
        s.advanced = true;
        if (Goto(index, s.elapsed + delta, true) && s.complete && s.autoKill) MarkDead(index);
        StartShortPath(index);
    }
    stepping = false;
    Collect();
}

bool TweenSystem::Invoke(std::uint32_t index, std::uint32_t generation, std::function<void()>& callback) {
    if (callback) {
        ++callbackDepth;
        callback();
        --callbackDepth;
    }
    return At(index).generation == generation;
}

// --- The short path -----------------------------------------------------------------------
// Most tweens on most frames are value tweens with no callbacks playing inside a loop: each
// frame only writes a blend of its start and end. Those run from their dense hot state alone,
// with the arithmetic of Goto; whatever else can happen to them (a loop's end, a lost target, a
// pause, any lookup through a handle) first settles them back into the full step.

void TweenSystem::StartShortPath(std::uint32_t index) {
    TweenRecord& record = At(index);
    const TweenState& s = record.state;
    // Plain blends of the start and end values, written unsnapped; the other kinds (rounding,
    // rotations, offsets, paths) take the full step every frame.
    const bool blend = s.value == ValueKind::Float || s.value == ValueKind::Vector2 ||
                       s.value == ValueKind::Vector3 || s.value == ValueKind::Color;
    if (!record.alive || s.kind != TweenKind::Value || !blend || s.snapping || s.hasCallbacks ||
        !s.started || s.complete || s.paused || s.targetLost || s.parent != kNoTween || s.duration <= 0 ||
        s.elapsed < s.delay || (record.targetLife && record.linkLife))
        return;
    TweenHotState& hot = *record.hot;
    hot.life = record.targetLife ? record.targetLife.get() : record.linkLife.get();
    hot.elapsed = s.elapsed;
    hot.loopStart = s.delay + s.loop * s.duration;
    hot.perSecond = 1 / s.duration;
    hot.write = s.value == ValueKind::Float ? record.directWrite : Tweens::detail::DirectWrite{};
    hot.fromX = s.from.x;
    hot.toX = s.to.x;
    hot.ease = s.ease;
    hot.unscaled = s.unscaled;
    hot.backwards = RunsBackwards(s, s.loop);
    hot.active = true;
}

void TweenSystem::Settle(TweenRecord& record) {
    TweenHotState& hot = *record.hot;
    if (!hot.active) return;
    record.state.elapsed = hot.elapsed;
    hot.active = false;
}

// --- Playback ----------------------------------------------------------------------------
// Every kind of record plays by moving its playhead to a time and showing what is there, so a
// sequence can put the tweens it holds at any time, forwards or backwards.

bool TweenSystem::Goto(std::uint32_t index, double time, bool fire) {
    TweenRecord& record = At(index);
    TweenState& s = record.state;
    const std::uint32_t generation = record.generation;
    if (!s.targetLost && record.TargetDestroyed()) {
        // Never touch a destroyed target. On its own the tween dies; in a sequence it goes quiet
        // and the rest of the sequence plays on.
        if (s.parent == kNoTween) {
            MarkDead(index);
            return false;
        }
        s.targetLost = true;
    }
    const bool forward = time >= s.elapsed;
    s.elapsed = time;
    if (s.targetLost) return true;

    if (time < s.delay) {
        // Moved back into the delay (or before the tween, inside a sequence): show the start again.
        if (s.started) {
            if (s.kind == TweenKind::Sequence) {
                if (!DriveItems(index, kBeforeStart, false)) return false;
            } else {
                WriteValue(record, 0);
            }
        }
        s.loop = 0;
        s.completedLoops = 0;
        s.complete = false;
        return true;
    }
    if (!s.started) {
        s.started = true;
        BeginValue(record);
    }
    const Playhead at = Locate(s, time - s.delay);
    if (s.kind == TweenKind::Sequence) {
        if (!DriveSequence(index, at.loop, at.position, fire && forward)) return false;
    } else {
        WriteValue(record, EasedProgress(s, at));
    }
    const int completedBefore = s.completedLoops;
    const bool wasComplete = s.complete;
    s.loop = at.loop;
    s.completedLoops = at.done ? LoopCount(s) : at.loop;
    s.complete = at.done;
    if (!fire || !forward) return true;

    if (!Invoke(index, generation, record.onUpdate)) return false;
    for (int loop = completedBefore; loop < s.completedLoops; ++loop)
        if (!Invoke(index, generation, record.onStepComplete)) return false;
    if (at.done && !wasComplete && !Invoke(index, generation, record.onComplete)) return false;
    return true;
}

bool TweenSystem::DriveSequence(std::uint32_t index, int loop, double position, bool fire) {
    TweenState& s = At(index).state;
    auto timeIn = [&s](int inLoop, double at) { return RunsBackwards(s, inLoop) ? s.duration - at : at; };
    while (s.loop < loop) {
        // Finish the loop being played, so its last callbacks fire; a restart then rewinds.
        if (!DriveItems(index, timeIn(s.loop, s.duration), fire)) return false;
        ++s.loop;
        if (s.loopType == LoopType::Restart && !DriveItems(index, kBeforeStart, false)) return false;
    }
    return DriveItems(index, timeIn(loop, position), fire);
}

bool TweenSystem::DriveItems(std::uint32_t index, double to, bool fire) {
    TweenRecord& record = At(index);
    TweenState& s = record.state;
    const std::uint32_t generation = record.generation;
    const double from = s.sequenceTime;

    if (to >= from) {
        // Forwards, in timeline order: a tween that follows another on the same value reads its
        // start only after the one before has finished writing.
        s.sequenceTime = to;
        for (size_t i = 0; i < record.items.size(); ++i) {
            SequenceItem& item = record.items[i];
            if (item.child == kNoTween) {
                if (fire && item.at > from && item.at <= to && !Invoke(index, generation, item.callback)) return false;
                continue;
            }
            if (to < item.at) continue;  // not reached: it is before its start already
            const TweenRecord& child = At(item.child);
            const double childTime = TimeInChild(to, item, child.Span());
            if (child.state.started && childTime == child.state.elapsed) continue;
            Goto(item.child, childTime, fire);
            if (record.generation != generation) return false;
        }
        return true;
    }
    // Backwards, in reverse order, without callbacks. Back at the start, the callbacks at time 0
    // are due again.
    s.sequenceTime = to > 0 ? to : kBeforeStart;
    for (size_t i = record.items.size(); i-- > 0;) {
        const SequenceItem& item = record.items[i];
        if (item.child == kNoTween) continue;
        const TweenState& child = At(item.child).state;
        if (!child.started) continue;
        const double childTime = TimeInChild(to, item, At(item.child).Span());
        if (childTime < 0 && child.elapsed < 0) continue;  // before its start already
        if (childTime != child.elapsed) Goto(item.child, childTime, false);
    }
    return true;
}

// --- Control -----------------------------------------------------------------------------

void TweenSystem::Complete(std::uint32_t index) {
    TweenState& s = At(index).state;
    if (s.complete) return;
    // An endless tween ends with the loop it is in.
    if (LoopCount(s) < 0) s.loops = s.loop + 1;
    s.advanced = true;
    Goto(index, std::max(s.elapsed, s.delay + s.duration * LoopCount(s)), true);
}

void TweenSystem::Kill(TweenHandle handle, bool complete) {
    const TweenHandle root = RootOf(handle);
    if (!Find(root)) return;
    if (complete) Complete(root.index);
    if (Find(root)) MarkDead(root.index);  // a completion callback may have killed it already
}

void TweenSystem::Restart(TweenHandle handle) {
    const TweenHandle root = RootOf(handle);
    const TweenRecord* record = Find(root);
    if (!record) return;
    // Rewind what has been shown; a tween still in its first delay has nothing to take back.
    if (record->state.started) Goto(root.index, kBeforeStart, false);
    if (!Find(root)) return;  // its target is gone
    TweenState& s = At(root.index).state;
    s.elapsed = 0;
    s.loop = 0;
    s.completedLoops = 0;
    s.complete = false;
    s.paused = false;
    s.sequenceTime = kBeforeStart;
}

template <typename Match>
int TweenSystem::KillMatching(Match&& match, bool complete) {
    // Gather first: completion callbacks may make new tweens that must survive this kill, and
    // may kill by target themselves (so the scratch list is taken, not shared, meanwhile).
    std::vector<TweenHandle> found;
    found.swap(killScratch);
    found.clear();
    for (std::uint32_t index = 0; index < recordCount; ++index) {
        const TweenRecord& record = At(index);
        if (record.alive && match(record)) found.push_back(RootOf({index, record.generation}));
    }
    int killed = 0;
    for (TweenHandle root : found)
        if (Find(root)) {  // a sequence holding two matches is found twice
            Kill(root, complete);
            ++killed;
        }
    found.clear();
    if (found.capacity() > killScratch.capacity()) found.swap(killScratch);
    return killed;
}

int TweenSystem::KillTarget(const Object& target, bool complete) {
    return KillMatching([&target](const TweenRecord& record) {
        return record.state.target == &target && record.targetLife && record.targetLife->target == &target;
    }, complete);
}

int TweenSystem::KillId(int id, bool complete) {
    return KillMatching([id](const TweenRecord& record) {
        return record.state.idKind == IdKind::Number && record.state.id == id;
    }, complete);
}

int TweenSystem::KillId(std::string_view id, bool complete) {
    return KillMatching([id](const TweenRecord& record) {
        return record.state.idKind == IdKind::Text && record.textId == id;
    }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillMatching([](const TweenRecord& record) { return record.state.parent == kNoTween; }, complete);
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(roots.begin(), roots.end(), [this](std::uint32_t index) {
        const TweenRecord& record = At(index);
        return record.alive && record.state.parent == kNoTween;
    }));
}

// --- Sequence building -------------------------------------------------------------------

TweenRecord* TweenSystem::OpenSequence(TweenHandle sequence) {
    TweenRecord* record = Find(sequence);
    if (!record) return nullptr;  // a dead handle does nothing
    const TweenState& s = record->state;
    if (s.kind != TweenKind::Sequence) {
        Log::Error("Tween sequence: the handle is not a sequence; nothing added");
        return nullptr;
    }
    if (s.advanced || s.started || s.parent != kNoTween) {
        Log::Error("Tween sequence: nothing can be added once it has started or sits inside another sequence");
        return nullptr;
    }
    return record;
}

void TweenSystem::AddToSequence(TweenHandle sequence, TweenHandle child, double at) {
    TweenRecord* record = OpenSequence(sequence);
    if (!record) return;
    TweenRecord* added = Find(child);
    if (!added) {
        Log::Warning("Tween sequence: a tween that is no longer alive was not added");
        return;
    }
    TweenState& c = added->state;
    if (c.advanced || c.parent != kNoTween || child.index == sequence.index) {
        Log::Error("Tween sequence: a tween that has started, or already belongs to a sequence, cannot be added");
        return;
    }
    if (c.loops < 0) {
        Log::Warning("Tween sequence: an endless tween plays once inside a sequence");
        c.loops = 1;
    }
    c.parent = sequence.index;
    rootsLeft = true;
    TweenState& s = record->state;
    s.lastAddedAt = at;
    s.duration = std::max(s.duration, at + added->Span());
    SequenceItem item;
    item.at = at;
    item.child = child.index;
    InsertInTimeOrder(record->items, std::move(item));
}

void TweenSystem::AddCallbackToSequence(TweenHandle sequence, std::function<void()> callback, double at) {
    TweenRecord* record = OpenSequence(sequence);
    if (!record) return;
    SequenceItem item;
    item.at = at;
    item.callback = std::move(callback);
    InsertInTimeOrder(record->items, std::move(item));
    record->state.duration = std::max(record->state.duration, at);
}

void TweenSystem::ExtendSequence(TweenHandle sequence, double seconds) {
    if (TweenRecord* record = OpenSequence(sequence))
        record->state.duration += std::max(0.0, seconds);
}

}  // namespace engine

#pragma once
// The tween manager: a pool of tween records stepped once a frame in the engine's Tweens phase,
// after routines and before rendering.
//
// The game's app owns one beside its Engine (tests make one per test); it registers itself when
// made and is the current one until it goes. Tweens.h makes tweens on the current system.
// It must not outlive its Engine.
//
// Pooling: records live in fixed chunks that never move, so callbacks may create and kill tweens
// freely while a step runs. A dead record is only cleared and reused between steps, outside any
// callback, so a callback never frees the function that is running. Once the pool has grown to
// the number of tweens a game keeps alive, starting and completing tweens allocates nothing
// (callbacks whose captures fit in a std::function's own buffer, two pointers, included).
//
// Hot and cold: what a plain value tween reads on most frames sits in a dense array beside the
// records (TweenHotState), so stepping thousands of tweens streams two cache lines each.
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

namespace tweening {
struct TweenRecord;
struct TweenHotState;
enum class TweenKind : std::uint8_t;
}  // namespace tweening

// Installed while it lives; TweenSystem::Installed() is the system new tweens go to, nullptr when
// none is running.
class TweenSystem final : public FrameSystem, public Service<TweenSystem> {
public:
    explicit TweenSystem(Engine& engine = Engine::Current());
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Advances every playing tween by scaled or unscaled frame time, in the order they were made.
    void Step(FramePhase phase) override;

    // Kill operations act on whole tweens: a tween inside a sequence takes its sequence with it.
    // They return how many were killed.
    int KillTarget(const Object& target, bool complete);
    int KillId(int id, bool complete);
    int KillId(std::string_view id, bool complete);
    int KillAll(bool complete);
    // Tweens and sequences alive at the top level (not counting what sequences hold).
    int ActiveCount() const;

    // --- Used by handles and Tweens.h ---------------------------------------------------
    TweenHandle Create(tweening::TweenKind kind);
    // The record behind a handle, or nullptr once it has died; Lookup asks the current system.
    tweening::TweenRecord* Find(TweenHandle handle);
    static tweening::TweenRecord* Lookup(TweenHandle handle);
    // The outermost sequence holding the tween (or the tween itself).
    TweenHandle RootOf(TweenHandle handle);
    void Kill(TweenHandle handle, bool complete);
    void Restart(TweenHandle handle);
    // Sequence building, at `at` seconds from its start. Each logs and refuses what cannot go in:
    // a sequence that has started or sits inside another, a tween that has started or has a home.
    void AddToSequence(TweenHandle sequence, TweenHandle child, double at);
    void AddCallbackToSequence(TweenHandle sequence, std::function<void()> callback, double at);
    void ExtendSequence(TweenHandle sequence, double seconds);

private:
    static constexpr std::uint32_t kChunkSize = 256;

    tweening::TweenRecord& At(std::uint32_t index);
    const tweening::TweenRecord& At(std::uint32_t index) const;
    tweening::TweenRecord* OpenSequence(TweenHandle sequence);
    tweening::TweenHotState& HotAt(std::uint32_t index);
    bool AdvanceShortPath(tweening::TweenHotState& hot, double delta, std::uint32_t index);
    void StartShortPath(std::uint32_t index);
    void Settle(tweening::TweenRecord& record);
    bool Goto(std::uint32_t index, double time, bool fire);
    bool DriveSequence(std::uint32_t index, int loop, double position, bool fire);
    bool DriveItems(std::uint32_t index, double to, bool fire);
    bool Invoke(std::uint32_t index, std::uint32_t generation, std::function<void()>& callback);
    void Complete(std::uint32_t index);
    void MarkDead(std::uint32_t index);
    void Collect();
    void Recycle(std::uint32_t index);
    template <typename Match>
    int KillMatching(Match&& match, bool complete);

    Engine& engine;
    std::vector<std::unique_ptr<tweening::TweenRecord[]>> chunks;
    std::vector<std::unique_ptr<tweening::TweenHotState[]>> hotChunks;  // parallel to chunks
    std::uint32_t recordCount = 0;
    std::vector<std::uint32_t> roots;     // top-level records in creation order; dead ones leave between steps
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> deadSlots;  // killed, waiting to be cleared and reused
    std::vector<TweenHandle> killScratch;
    bool rootsLeft = false;  // a root went into a sequence since the last Collect
    bool stepping = false;
    int callbackDepth = 0;
    Scope installed{*this};  // last: installed from a whole system until its own teardown
};

}  // namespace engine

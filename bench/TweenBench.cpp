#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the bench binary is counted, so a benchmark can show that a stretch of
// work allocated nothing.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// Kept out of line, with the deletes: inlined, the compiler sees malloc'd memory reach operator
// delete (or new'd memory reach free) and warns of a mismatch that is not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace engine;

// 10,000 endless tweens on 10,000 transforms; target ≤ 1 ms a frame.
void BM_AdvanceTenThousandTweens(benchmark::State& state) {
    Engine engine;
    TweenSystem tweens;
    Scene& scene = engine.scenes().CreateEmptyScene("Bench");
    for (int i = 0; i < 10000; ++i) {
        Transform& t = scene.CreateObject("Box").transform();
        Tweens::MoveLocal(t, {0, 1, 0}, 0.5f + static_cast<float>(i % 7) * 0.1f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    engine.Frame(1 / 60.0f);
    for (auto _ : state) engine.Frame(1 / 60.0f);
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Unit(benchmark::kMicrosecond);

// Starting and completing tweens, sequences and delayed calls, and killing by target, once the
// pool is warm: the "allocations" counter must read 0.
void BM_StartAndCompleteTweensAllocatesNothing(benchmark::State& state) {
    Engine engine;
    TweenSystem tweens;
    Scene& scene = engine.scenes().CreateEmptyScene("Bench");
    Transform& box = scene.CreateObject("Box").transform();
    Transform& button = scene.CreateObject("Button").transform();
    float count = 0;
    int completions = 0;
    auto playOnce = [&] {
        Tweens::MoveLocal(box, {1, 0, 0}, 0.05f).SetEase(Ease::OutBack).OnComplete([&completions] { ++completions; });
        Tweens::To([&count] { return count; }, [&count](float v) { count = v; }, 100, 0.05f).SetId("count");
        Tweens::PunchScale(button, {0.2f, 0.2f, 0}, 0.6f, 4, 0.8f).SetLoops(-1);
        Tweens::Kill(button);  // a press kills the running squash and starts another
        Tweens::Sequence()
            .Append(Tweens::Scale(button, 0.9f, 0.025f))
            .Append(Tweens::Scale(button, 1.0f, 0.025f).SetEase(Ease::OutBack))
            .AppendCallback([&completions] { ++completions; });
        Tweens::DelayedCall(0.05f, [&completions] { ++completions; }, true);
        while (tweens.ActiveCount() > 0) engine.Frame(1 / 60.0f);
    };
    for (int i = 0; i < 100; ++i) playOnce();  // warm-up: the pool and its buffers reach their size
    const long before = allocations.load();
    for (auto _ : state) playOnce();
    const long allocated = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0) state.SkipWithError("starting and completing tweens allocated memory");
    benchmark::DoNotOptimize(completions);
}
BENCHMARK(BM_StartAndCompleteTweensAllocatesNothing)->Unit(benchmark::kMicrosecond);

}  // namespace

// The same 10,000 float tweens (OutQuad, writing into floats) advanced a frame at a time by our
// tween engine and by tweeny, in one run, so the ratio does not depend on the machine's mood.
#ifdef CURBSIDE_HAVE_TWEENY
#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kTweens = 10000;
constexpr int kFrameMs = 16;
// Long enough that no tween ends while the benchmark runs: both sides stay on their hot path.
constexpr int kDurationMs = 3'600'000;

double Microseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::micro>(elapsed).count(); }

void BM_TenThousandFloatTweensAgainstTweeny(benchmark::State& state) {
    Engine engine;
    TweenSystem tweens;
    std::vector<float> ours(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float& value = ours[static_cast<size_t>(i)];
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 100.0f,
                   static_cast<float>(kDurationMs + i % 7) / 1000.0f)
            .SetEase(Ease::OutQuad);
    }
    std::vector<float> theirs(kTweens, 0.0f);
    std::vector<tweeny::tween<float>> reference;
    reference.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i)
        reference.push_back(tweeny::from(0.0f).to(100.0f).during(kDurationMs + i % 7).via(tweeny::easing::quadraticOut));
    engine.Frame(kFrameMs / 1000.0f);  // every tween has read its start value

    double oursTotal = 0, theirsTotal = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine.Frame(kFrameMs / 1000.0f);
        const Clock::time_point middle = Clock::now();
        for (size_t i = 0; i < reference.size(); ++i) theirs[i] = reference[i].step(kFrameMs);
        const Clock::time_point end = Clock::now();
        oursTotal += Microseconds(middle - start);
        theirsTotal += Microseconds(end - middle);
        state.SetIterationTime((Microseconds(middle - start)) / 1e6);
        benchmark::DoNotOptimize(ours.data());
        benchmark::DoNotOptimize(theirs.data());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursTotal / frames;
    state.counters["tweeny_us"] = theirsTotal / frames;
    state.counters["speedup"] = theirsTotal / std::max(oursTotal, 1e-9);
}
BENCHMARK(BM_TenThousandFloatTweensAgainstTweeny)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif

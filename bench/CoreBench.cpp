#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// The every-frame call of 10,000 components; target ≤ 100 µs a frame.
void BM_UpdateTenThousandComponents(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateEmptyScene("Bench");
    for (int i = 0; i < 10000; ++i) scene.CreateObject("Spinner").AddComponent<Spinner>();
    engine.Frame(1 / 60.0f);
    for (auto _ : state) engine.Frame(1 / 60.0f);
}
BENCHMARK(BM_UpdateTenThousandComponents)->Unit(benchmark::kMicrosecond);

// Unloading a scene of 30,000 root objects (a loaded scene is replaced); target linear, ≤ 30 ms.
void BM_UnloadThirtyThousandRoots(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene& scene = engine.scenes().CreateEmptyScene("Big");
        for (int i = 0; i < state.range(0); ++i) scene.CreateObject("Prop");
        state.ResumeTiming();
        engine.scenes().CreateEmptyScene("Empty");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnloadThirtyThousandRoots)->Arg(7500)->Arg(30000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

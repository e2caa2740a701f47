#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A store file in a fresh temp folder, removed afterwards. The store is filled like a game in
// progress (a few hundred keys) so writes touch a realistic B-tree.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "curbside-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
        store = engine::PrefStore::Open(dir / "prefs.sqlite3");
        for (int i = 0; i < 300; ++i) store->SetInt("Game_0_Trash_" + std::to_string(i), 1);
        store->Save();
    }
    ~BenchStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
    engine::PrefStore& operator*() { return *store; }
    const std::filesystem::path& Dir() const { return dir; }

private:
    std::filesystem::path dir;
    std::unique_ptr<engine::PrefStore> store;
};

// One write, applied at once (no Save); target median ≤ 50 µs.
void BM_PrefStoreWriteInt(benchmark::State& state) {
    BenchStore store;
    std::int32_t value = 0;
    for (auto _ : state) (*store).SetInt("CurrentCoins", ++value);
}
BENCHMARK(BM_PrefStoreWriteInt)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

void BM_PrefStoreWriteString(benchmark::State& state) {
    BenchStore store;
    std::string record = R"({"isIdle":true,"resumePosition":{"x":1.5,"y":0,"z":-3},"resumeGoingToB":false})";
    for (auto _ : state) {
        record[10] = record[10] == 't' ? 'f' : 't';
        (*store).SetString("NPCState_Ben", record);
    }
}
BENCHMARK(BM_PrefStoreWriteString)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

// A Save after the handful of writes a session save makes; target median ≤ 2 ms. Only the Save
// is timed.
void BM_PrefStoreSave(benchmark::State& state) {
    BenchStore store;
    float elapsed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* key : {"Level_0_PlayerPosX", "Level_0_PlayerPosY", "Level_0_PlayerPosZ", "ElapsedTime"})
            (*store).SetFloat(key, elapsed += 0.25f);
        state.ResumeTiming();
        (*store).Save();
    }
}
BENCHMARK(BM_PrefStoreSave)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

// A write while another program holds the store's write lock: it must not stall the frame; target
// median ≤ 0.5 ms (only the first write finding the store busy waits, a few milliseconds; later
// ones keep their change for later at once).
void BM_PrefStoreWriteWhileBusy(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    BenchStore store;
    sqlite3* other = nullptr;
    sqlite3_open((store.Dir() / "prefs.sqlite3").c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::int32_t value = 0;
    for (auto _ : state) (*store).SetInt("CurrentCoins", ++value);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_PrefStoreWriteWhileBusy)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// Reads come from the in-process copy.
void BM_PrefStoreReadInt(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt("Game_0_Trash_150"));
}
BENCHMARK(BM_PrefStoreReadInt);

}  // namespace

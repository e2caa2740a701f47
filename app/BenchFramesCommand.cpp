// `curbside bench-frames`: a scene headless, each frame timed on the wall clock, then the median,
// the 99th percentile and the frames per second they mean.
#include "app/ArgumentChecks.h"
#include "app/Commands.h"
#include "app/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace app {
namespace {

// Frames before measuring: the first frames start components and build caches.
constexpr int kWarmUpFrames = 30;

int RunBenchFrames(const PlayOptions& options, int frames) {
    std::unique_ptr<GameSession> session = GameSession::Open(options);
    if (!session) return 1;
    engine::Engine& loop = session->engine();
    loop.RunFrames(kWarmUpFrames);

    std::vector<double> micros;
    micros.reserve(frames);
    for (int i = 0; i < frames && !loop.HasQuit(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        loop.Frame(engine::Engine::kHeadlessFrameTime);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (micros.empty()) return 1;
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    const double p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    fmt::print("frames {}\nmedian_us {:.1f}\np99_us {:.1f}\nfps {:.0f}\n", micros.size(), median, p99, 1e6 / median);
    return 0;
}

}  // namespace

void AddBenchFramesCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<PlayOptions>();
    auto frames = std::make_shared<int>(600);
    options->headless = true;
    CLI::App* bench = cli.add_subcommand("bench-frames", "Time the frames of a scene, headless");
    bench->add_option("--scene", options->scene, "The scene to run")->required();
    bench->add_option("--frames", *frames, "Frames to time")->check(CountFrom(1));
    bench->add_option("--data-dir", options->dataDir, "Folder of the preference store")->check(NotEmpty());
    bench->add_option("--assets", options->assetsDir, "Assets folder (scenes/, resources/, config/)");
    bench->callback([options, frames, &exitCode] { exitCode = RunBenchFrames(*options, *frames); });
}

}  // namespace app

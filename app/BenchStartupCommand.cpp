// `curbside bench-startup`: the time from opening the game to the end of its first frame
// (headless), in a fresh data dir and in one an earlier run has filled. Every start runs in a
// child process of its own, so nothing is warm but the disk cache, as for a player.
#include "app/Commands.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace app {
namespace {

// Milliseconds to the end of the first frame, or nullopt when the game did not start. The
// session then closes as usual, so the data dir keeps what a real run leaves there.
std::optional<double> TimeStartInChild(PlayOptions options, const std::filesystem::path& dataDir) {
    options.dataDir = dataDir.string();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<GameSession> session = GameSession::Open(options);
        double millis = -1;
        if (session) {
            session->engine().Frame(engine::Engine::kHeadlessFrameTime);
            millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        const bool written = write(pipeEnds[1], &millis, sizeof millis) == sizeof millis;
        close(pipeEnds[1]);
        session.reset();
        _exit(written && millis >= 0 ? 0 : 1);
    }
    close(pipeEnds[1]);
    double millis = -1;
    const bool received = read(pipeEnds[0], &millis, sizeof millis) == sizeof millis;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || millis < 0) return std::nullopt;
    return millis;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunBenchStartup(const PlayOptions& options, int runs) {
    std::error_code error;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("curbside-bench-startup-{}", getpid());
    std::vector<double> fresh, existing;
    for (int i = 0; i < runs; ++i) {
        const std::filesystem::path dir = root / fmt::format("fresh-{}", i);
        if (auto millis = TimeStartInChild(options, dir)) fresh.push_back(*millis);
    }
    // The first fresh run's dir is now an existing one.
    for (int i = 0; i < runs && !fresh.empty(); ++i)
        if (auto millis = TimeStartInChild(options, root / "fresh-0")) existing.push_back(*millis);
    std::filesystem::remove_all(root, error);
    if (fresh.empty() || existing.empty()) {
        engine::Log::Error("The game did not start; no start-up figures");
        return 1;
    }
    fmt::print("runs {}\nfresh_data_dir_ms {:.1f}\nexisting_data_dir_ms {:.1f}\n", runs, Median(fresh), Median(existing));
    return 0;
}

}  // namespace

void AddBenchStartupCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<PlayOptions>();
    auto runs = std::make_shared<int>(5);
    options->headless = true;
    CLI::App* bench = cli.add_subcommand("bench-startup", "Time start-up to the first frame, fresh and existing data dir");
    bench->add_option("--scene", options->scene, "The scene to start in (default: the first of the build list)");
    bench->add_option("--runs", *runs, "Starts of each kind (the median is printed)")->check(CLI::Range(1, 100));
    bench->add_option("--assets", options->assetsDir, "Assets folder (scenes/, resources/, config/)");
    bench->callback([options, runs, &exitCode] { exitCode = RunBenchStartup(*options, *runs); });
}

}  // namespace app

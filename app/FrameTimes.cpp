/*
 * Sorts the frame times gathered by Time into a median, high quantiles and maxima, and prints
 * them. A scene-loaded listener raises a flag that Time clears before a frame and reads after it,
 * which picks the list its time goes to. Both print methods get their figures from Compute, which
 * works on copies and so can be called mid-run.
 */
#include "app/FrameTimes.h"

#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {
namespace {

// The value `fraction` of the way up the sorted values.
double Quantile(const std::vector<double>& sorted, double fraction) {
    // Rounds down: of 10 values, 0.5 gives index 5 and 0.99 gives index 9, the largest. The list
    // must not be empty.
    const auto index = static_cast<std::size_t>(static_cast<double>(sorted.size()) * fraction);
    return sorted[std::min(sorted.size() - 1, index)];
}

}  // namespace

FrameTimes::FrameTimes(engine::Engine& engineLoop)
    : loop(engineLoop),
      loadListener(loop.scenes().sceneLoaded.AddListener([this](engine::Scene&) { loadedScene = true; })) {}

// The listener captures this, so it must not outlive the object.
FrameTimes::~FrameTimes() { loop.scenes().sceneLoaded.RemoveListener(loadListener); }

FrameTimes::Figures FrameTimes::Compute() const {
    std::vector<double> all = others;
    all.insert(all.end(), loads.begin(), loads.end());
    std::sort(all.begin(), all.end());
    // Zero when every frame so far loaded a scene.
    const double maxButLoads = others.empty() ? 0 : *std::max_element(others.begin(), others.end());
    return {Quantile(all, 0.5), Quantile(all, 0.99), Quantile(all, 0.999), all.back(), maxButLoads};
}

void FrameTimes::Print() const {
    if (Count() == 0) return;
    const Figures figures = Compute();
    fmt::print("frames {}\nmedian_us {:.1f}\np99_us {:.1f}\np99_9_us {:.1f}\nmax_us {:.1f}\nmax_but_loads_us {:.1f}\n"
               "fps {:.0f}\n",
               Count(), figures.median, figures.p99, figures.p999, figures.max, figures.maxButLoads,
               1e6 / figures.median);
}

void FrameTimes::PrintLine(const char* prefix) const {
    if (Count() == 0) return;
    const Figures figures = Compute();
    fmt::print("{}{} frames, median {:.1f} us, p99 {:.1f} us, p99.9 {:.1f} us, max {:.1f} us, {:.1f} us but the {} "
               "that loaded a scene\n",
               prefix, Count(), figures.median, figures.p99, figures.p999, figures.max, figures.maxButLoads,
               loads.size());
}

}  // namespace app

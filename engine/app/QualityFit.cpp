/*
 * Picks a starting quality level from the renderer's name and counts the cores that level can rely
 * on.
 */
#include "engine/app/QualityFit.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserDevice.h"
#endif

#include <sched.h>

#include <algorithm>
#include <array>
#include <thread>

namespace engine {
namespace {

bool IsSoftwareRenderer(std::string_view renderer) {
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};
    // Searched for anywhere in the name, since drivers add versions and other details around it;
    // case matters.
    for (std::string_view name : kSoftware)
        if (renderer.find(name) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string FitQualityLevel(std::string_view renderer, int cores) {
    if (renderer.empty()) return "Medium";  // a driver that does not say: neither extreme
    if (!IsSoftwareRenderer(renderer)) return "High";
    return cores <= 4 ? "Low" : "Medium";
}

int UsableCores() {
#ifdef __EMSCRIPTEN__
    return BrowserCores();
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency may answer 0 when it cannot tell, hence the floor of 1.
    return std::max(1u, std::thread::hardware_concurrency());
#endif
}

}  // namespace engine

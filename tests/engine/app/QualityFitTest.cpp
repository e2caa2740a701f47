// The quality level a fresh game takes on a machine, from its renderer and the cores it may use.
#include "engine/app/QualityFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(QualityFit, SoftwareRenderersOnFewCoresGetLowMoreCoresMediumAndAnyGpuHigh) {
    struct Case {
        const char* renderer;
        int cores;
        const char* level;
    };
    // The software renderer is recognised inside a longer name, as with SwiftShader within the
    // ANGLE text. For software renderers 4 cores still give Low and 8 give Medium, so the step
    // lies between them. A GPU gets High even on 2 cores, and an empty name gets Medium.
    for (auto [renderer, cores, level] : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", 1, "Low"},
                                          {"llvmpipe (LLVM 15.0.6, 256 bits)", 4, "Low"},
                                          {"llvmpipe (LLVM 15.0.6, 256 bits)", 15, "Medium"},
                                          {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device), SwiftShader driver)", 2, "Low"},
                                          {"softpipe", 8, "Medium"},
                                          {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 2, "High"},
                                          {"NVIDIA GeForce RTX 3060/PCIe/SSE2", 16, "High"},
                                          {"", 2, "Medium"}})
        EXPECT_EQ(FitQualityLevel(renderer, cores), level) << renderer << " on " << cores;
}

// The count differs from machine to machine, so only its lower bound can be checked.
TEST(QualityFit, TheGameMayUseAtLeastOneCore) { EXPECT_GE(UsableCores(), 1); }

}  // namespace
}  // namespace engine

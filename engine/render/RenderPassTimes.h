#pragma once
// What each pass of the last drawn frame took, in milliseconds of wall time. Unless each pass
// is finished before its clock stops (benchmarks ask for that; it stalls the pipeline), these
// show the time spent handing work to the driver, not the time the GPU spent on it.
#include <array>

namespace engine {

struct RenderPassTimes {
    float shadows = 0;
    float surfaces = 0;  // opaque
    float sky = 0;
    float seeThrough = 0;
    float particles = 0;
    float outlines = 0;
    float present = 0;   // the off-screen picture smoothed, given its glow and scaled onto the window
    float ui = 0;        // the game's UI and the overlay

    struct Pass {
        const char* name;
        float RenderPassTimes::*milliseconds;
    };
    static constexpr std::array<Pass, 8> kPasses{{{"shadows", &RenderPassTimes::shadows},
                                                  {"surfaces", &RenderPassTimes::surfaces},
                                                  {"sky", &RenderPassTimes::sky},
                                                  {"see_through", &RenderPassTimes::seeThrough},
                                                  {"particles", &RenderPassTimes::particles},
                                                  {"outlines", &RenderPassTimes::outlines},
                                                  {"present", &RenderPassTimes::present},
                                                  {"ui", &RenderPassTimes::ui}}};
};

}  // namespace engine

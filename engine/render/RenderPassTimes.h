#pragma once
// What each pass of the last drawn frame took, in milliseconds of wall time. Unless each pass
// is finished before its clock stops (benchmarks ask for that; it stalls the pipeline), these
// show the time spent handing work to the driver, not the time the GPU spent on it.
#include <array>

namespace engine {

struct RenderPassTimes {
    float shadows = 0;
    float surfaces = 0;  // opaque, then see-through
    float particles = 0;
    float outlines = 0;
    float present = 0;   // the off-screen picture scaled onto the window
    float ui = 0;        // the game's UI and the overlay

    struct Pass {
        const char* name;
        float RenderPassTimes::*milliseconds;
    };
    static constexpr std::array<Pass, 6> kPasses{{{"shadows", &RenderPassTimes::shadows},
                                                  {"surfaces", &RenderPassTimes::surfaces},
                                                  {"particles", &RenderPassTimes::particles},
                                                  {"outlines", &RenderPassTimes::outlines},
                                                  {"present", &RenderPassTimes::present},
                                                  {"ui", &RenderPassTimes::ui}}};
};

}  // namespace engine

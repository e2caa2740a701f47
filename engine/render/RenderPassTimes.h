#pragma once
// What each pass of the last drawn frame took: milliseconds of wall time, and the triangles and
// vertices it handed to the driver (a software renderer pays for both whatever the core count).
// Unless each pass is finished before its clock stops (benchmarks ask for that; it stalls the
// pipeline), the times show the time spent handing work to the driver, not the GPU's.
#include <array>
#include <cstddef>

namespace engine {

struct PassFigures {
    float milliseconds = 0;
    int triangles = 0;
    int vertices = 0;
};

struct RenderPassTimes {
    enum Pass { Shadows, Surfaces, Sky, SeeThrough, Particles, Outlines, Smoothing, Present, Ui, kPassCount };
    // Smoothing: the edge filter, on the off-screen picture at its own size. Present: that picture
    // given its glow and scaled onto the window. Ui: the game's UI and the overlay.
    static constexpr std::array<const char*, kPassCount> kNames{"shadows",  "surfaces",  "sky",     "see_through", "particles",
                                                                 "outlines", "smoothing", "present", "ui"};

    std::array<PassFigures, kPassCount> passes{};

    PassFigures& operator[](size_t pass) { return passes[pass]; }
    const PassFigures& operator[](size_t pass) const { return passes[pass]; }
};

// Geometry handed to the driver so far; passes read the difference.
struct SubmittedGeometry {
    int triangles = 0;
    int vertices = 0;

    void Add(int indexCount, int vertexCount) {
        triangles += indexCount / 3;
        vertices += vertexCount;
    }
};

}  // namespace engine

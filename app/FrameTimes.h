#pragma once
// Wall-clock times of a run's frames, and the figures `bench-frames` and `autoplay` print from
// them. Frames that loaded a scene are counted apart: a load may take long, any other frame may not.
#include "engine/core/Engine.h"

#include <chrono>
#include <vector>

namespace app {

class FrameTimes {
public:
    explicit FrameTimes(engine::Engine& loop);
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    // Runs one frame and keeps its time.
    template <typename Frame>
    void Time(Frame&& frame) {
        loadedScene = false;
        const auto start = std::chrono::steady_clock::now();
        frame();
        const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        (loadedScene ? loads : others).push_back(micros);
    }

    std::size_t Count() const { return loads.size() + others.size(); }
    // "frames", "median_us", "p99_us", "p99_9_us", "max_us", "max_but_loads_us" and "fps", one a line.
    void Print() const;
    // The same figures on one line, after `prefix`.
    void PrintLine(const char* prefix) const;

private:
    struct Figures { double median, p99, p999, max, maxButLoads; };
    Figures Compute() const;

    engine::Engine& loop;
    engine::ListenerId loadListener;
    bool loadedScene = false;
    std::vector<double> loads;   // frames that loaded a scene, in microseconds
    std::vector<double> others;  // every other frame
};

}  // namespace app

#pragma once
// A Catmull-Rom curve through 3D points, walked at constant speed: progress 0.5 is half the
// curve's length, not half its segments. Built once when a path tween starts; reused by its pool slot.
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

class CatmullRomPath {
public:
    // Remembers where the path goes; the start is only known when the tween starts.
    // resolution: length samples per segment (at least 1); more follow the curve's speed closer.
    void SetWaypoints(std::span<const Vector3> waypoints, int resolution);
    // Builds the curve from start through the waypoints. Relative waypoints are offsets from start.
    // Repeated consecutive points are dropped, so a waypoint equal to the start adds no bend.
    void Begin(const Vector3& start, bool relative);
    // The point at fraction t of the length (clamped to [0, 1]); exactly the last point at t = 1.
    Vector3 At(float t) const;
    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }
    void Clear();

private:
    Vector3 PointOnSegment(size_t segment, float u) const;

    std::vector<Vector3> waypoints;
    std::vector<Vector3> points;  // start, then the waypoints
    std::vector<float> lengths;   // arc length at sample i, taken at curve parameter i / resolution
    int resolution = 10;
};

}  // namespace engine

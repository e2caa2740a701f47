/*
 * Builds a smooth curve through points and finds positions on it by travelled length. SetWaypoints
 * stores the input, Begin lays out the points and measures the running length at even parameter
 * steps, and At searches those lengths to turn a distance back into a curve parameter. Call Begin
 * after each SetWaypoints and before At, because At reads the sample index with the current
 * resolution.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

void CatmullRomPath::SetWaypoints(std::span<const Vector3> newWaypoints, int samplesPerSegment) {
    waypoints.assign(newWaypoints.begin(), newWaypoints.end());
    resolution = std::max(1, samplesPerSegment);
}

void CatmullRomPath::Begin(const Vector3& start, bool relative) {
    points.clear();
    points.push_back(start);
    for (Vector3 point : waypoints) {
        if (relative) point += start;
        // Squared distance: points within about 0.000001 of the last kept one are dropped.
        if (glm::dot(point - points.back(), point - points.back()) > 1e-12f) points.push_back(point);
    }
    lengths.clear();
    // One entry per sample plus the leading zero: three points at resolution 10 give 21.
    lengths.push_back(0.0f);
    Vector3 previous = points.front();
    for (size_t segment = 0; segment + 1 < points.size(); ++segment)
        for (int i = 1; i <= resolution; ++i) {
            const Vector3 sample = PointOnSegment(segment, static_cast<float>(i) / resolution);
            lengths.push_back(lengths.back() + glm::length(sample - previous));
            previous = sample;
        }
}

Vector3 CatmullRomPath::PointOnSegment(size_t segment, float u) const {
    // The curve leaves the ends along the first and last chords: mirror the missing neighbours.
    const Vector3& p1 = points[segment];
    const Vector3& p2 = points[segment + 1];
    const Vector3 p0 = segment > 0 ? points[segment - 1] : 2.0f * p1 - p2;
    const Vector3 p3 = segment + 2 < points.size() ? points[segment + 2] : 2.0f * p2 - p1;
    const float u2 = u * u, u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1, so neighbouring segments join.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 CatmullRomPath::At(float t) const {
    if (points.size() < 2 || t <= 0) return points.empty() ? Vector3(0) : points.front();
    if (t >= 1) return points.back();
    const float distance = t * Length();
    // First sample at or past the distance; the point lies between it and the one before.
    const auto after = std::lower_bound(lengths.begin() + 1, lengths.end(), distance);
    const size_t sample = std::min<size_t>(after - lengths.begin(), lengths.size() - 1);
    const float span = lengths[sample] - lengths[sample - 1];
    const float within = span > 0 ? (distance - lengths[sample - 1]) / span : 0.0f;
    // With resolution 10, halfway between samples 12 and 13 is parameter 1.25: segment 1, u =
    // 0.25.
    const float parameter = (static_cast<float>(sample - 1) + within) / resolution;
    const size_t segment = std::min(static_cast<size_t>(parameter), points.size() - 2);
    return PointOnSegment(segment, parameter - static_cast<float>(segment));
}

void CatmullRomPath::Clear() {
    waypoints.clear();
    points.clear();
    lengths.clear();
}

}  // namespace engine

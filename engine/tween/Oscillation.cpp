/*
 * Works out a punch or shake once as a list of turning points, then samples a smooth curve through
 * them. All randomness is spent while building, so the same progress gives the same offset each
 * time. A new build replaces the old list, and sampling an empty one gives zero.
 */
#include "engine/tween/Oscillation.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A sample too near the centre has no usable direction, so the X axis stands in and the result
// keeps unit length.
Vector3 RandomDirection() {
    const Vector3 v = Random::InsideUnitSphere();
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : Vector3(1, 0, 0);
}

// Some unit vector at right angles to `direction` (a unit vector), picked at random.
Vector3 RandomPerpendicular(const Vector3& direction) {
    const Vector3 axis = glm::cross(direction, RandomDirection());
    const float length = glm::length(axis);
    if (length > 1e-4f) return axis / length;
    // The random pick was nearly parallel to `direction`. An axis well away from it cannot be, so
    // (1, 0, 0) is crossed with Y.
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0)));
}

}  // namespace

int Oscillation::SwingCount(float duration, int vibrato) {
    // Fewer than two swings is a nudge, not a punch or a shake.
    return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
}

void Oscillation::BuildPunch(const Vector3& punch, float duration, int vibrato, float elasticity) {
    const float backSwing = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = SwingCount(duration, vibrato);
    turns.clear();
    for (int i = 0; i < count; ++i) {
        // Four swings at elasticity 0.5 give 1, -0.375, 0.5 and -0.125 times `punch`.
        const float size = 1.0f - static_cast<float>(i) / count;
        turns.push_back(punch * (i % 2 == 0 ? size : -size * backSwing));
    }
}

void Oscillation::BuildShake(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
    const float maxTurn = std::clamp(randomness, 0.0f, 180.0f);
    const int count = SwingCount(duration, vibrato);
    turns.clear();
    Vector3 direction = RandomDirection();
    for (int i = 0; i < count; ++i) {
        // The axis is perpendicular, so the drawn angle is the whole deviation from straight back.
        if (i > 0) direction = AngleAxis(Random::Range(-maxTurn, maxTurn), RandomPerpendicular(direction)) * -direction;
        const float size = fadeOut ? 1.0f - static_cast<float>(i) / count : 1.0f;
        turns.push_back(direction * strength * size);
    }
}

Vector3 Oscillation::At(float t) const {
    if (turns.empty() || t <= 0 || t >= 1) return Vector3(0);
    // Points: zero, every turn, zero again; one equal share of time per leg.
    const int legs = static_cast<int>(turns.size()) + 1;
    const float scaled = t * legs;
    // Rounding can lift a `t` just under 1 to `legs` itself, which would read past the last turn.
    const int leg = std::min(static_cast<int>(scaled), legs - 1);
    const float u = scaled - static_cast<float>(leg);
    const Vector3 from = leg == 0 ? Vector3(0) : turns[leg - 1];
    const Vector3 to = leg == legs - 1 ? Vector3(0) : turns[leg];
    // With four turns, t = 0.3 is 1.5 legs in: halfway from the first turn to the second.
    const float smooth = (1.0f - std::cos(std::numbers::pi_v<float> * u)) / 2;
    return from + (to - from) * smooth;
}

}  // namespace engine

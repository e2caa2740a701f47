/*
 * Draws every result from one shared Mersenne Twister, so a sequence repeats only when the seed
 * and the order of calls since seeding are the same.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& Source() {
    static std::mt19937 source(0);
    return source;
}

std::uint32_t lastSeed = 0;

}  // namespace

void Random::Seed(std::uint32_t seed) {
    lastSeed = seed;
    Source().seed(seed);
}

std::uint32_t Random::seed() { return lastSeed; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, so the generator does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Source());
}

float Random::Value() {
    // Closed interval: 1 itself is a possible result.
    static const float kAboveOne = std::nextafter(1.0f, 2.0f);
    return std::min(1.0f, std::uniform_real_distribution<float>(0.0f, kAboveOne)(Source()));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vector3 Random::InsideUnitSphere() {
    // Rejection sampling keeps the distribution uniform in volume.
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // About 52% of the points in the cube pass (4.19 of a volume of 8), so the number of draws
        // varies from call to call.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine

#pragma once
// The one seedable random source of the engine, so bot runs and tests repeat exactly.
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // The last seed given (0 before any), so a recorded run can say what it was.
    static std::uint32_t seed();
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max].
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
};

}  // namespace engine

#pragma once
// The back-and-forth of a punch or a shake: a row of turning points (offsets from the resting
// value) visited in equal shares of time, easing in and out of each, starting and ending at zero,
// so the animated value always comes to rest exactly where it started.
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Oscillation {
public:
    // Swings along `punch` and back, each swing smaller than the last. vibrato: swings per second;
    // elasticity 0..1: how far the back swings go past the rest (0 = never).
    void BuildPunch(const Vector3& punch, float duration, int vibrato, float elasticity);
    // Jumps in random directions (engine::Random), each turning by up to `randomness` degrees
    // (0..180) from straight back; scaled by `strength` per axis, shrinking to zero with fadeOut.
    void BuildShake(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut);
    // Offset at progress t (clamped to [0, 1]); exactly zero at both ends.
    Vector3 At(float t) const;
    void Clear() { turns.clear(); }

private:
    static int SwingCount(float duration, int vibrato);

    std::vector<Vector3> turns;
};

}  // namespace engine

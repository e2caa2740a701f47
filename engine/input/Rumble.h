#pragma once
// Output to the player's hands: a pulse of a game pad's motors. The window layer plugs in the
// pads it opened; without one (headless, no pad) a pulse goes nowhere. Pulses are output only, so
// a replay needs nothing of them on its tape.
#include <functional>

namespace engine {

class Rumble {
public:
    // low: the heavy motor, high: the light one, each 0..1.
    using Motors = std::function<void(float low, float high, int milliseconds)>;

    static void SetMotors(Motors motors);
    static void Play(float low, float high, int milliseconds);
};

}  // namespace engine

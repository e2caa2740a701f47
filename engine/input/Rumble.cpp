/*
 * Holds one process-wide motor callback and passes pulses to it, clamping both strengths to 0..1
 * and dropping those without a positive duration.
 */
#include "engine/input/Rumble.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Rumble::Motors& Current() {
    static Rumble::Motors motors;
    return motors;
}

}  // namespace

void Rumble::SetMotors(Motors motors) { Current() = std::move(motors); }

void Rumble::Play(float low, float high, int milliseconds) {
    if (Current() && milliseconds > 0) Current()(std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f), milliseconds);
}

}  // namespace engine

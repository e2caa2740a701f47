#include "game/ui/HapticFeedback.h"

#include "engine/input/Rumble.h"

#include <array>

namespace game {
namespace {

// A pad's motors for each kind: (heavy, light, milliseconds). A selection is a tick, a heavy
// impact a thud; success and failure are longer.
struct Pulse { float low, high; int milliseconds; };
constexpr std::array<Pulse, 7> kPulses = {{
    {0.0f, 0.25f, 30},   // Selection
    {0.2f, 0.4f, 50},    // ImpactLight
    {0.45f, 0.6f, 70},   // ImpactMedium
    {0.8f, 0.8f, 100},   // ImpactHeavy
    {0.3f, 0.7f, 150},   // Success
    {0.6f, 0.3f, 180},   // Warning
    {0.9f, 0.5f, 250},   // Error
}};

}  // namespace

void HapticFeedback::Generate(UIFeedbackType type) {
    ++count;
    last = type;
    const auto index = static_cast<std::size_t>(type);
    if (index < kPulses.size()) engine::Rumble::Play(kPulses[index].low, kPulses[index].high, kPulses[index].milliseconds);
}

void HapticFeedback::ResetPulses() {
    count = 0;
    last.reset();
}

}  // namespace game

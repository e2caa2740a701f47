#pragma once
// The haptic-pulse hook. A phone has no motor on this platform; a connected game pad's motors
// play the pulse (engine Rumble). Each pulse is also recorded, so tests (and a debug overlay) see
// which taps buzz.
#include <optional>

namespace game {

// Pulse kinds, numbered as the settings and scenes store them.
enum class UIFeedbackType { Selection = 0, ImpactLight = 1, ImpactMedium = 2, ImpactHeavy = 3, Success = 4, Warning = 5, Error = 6 };

class HapticFeedback final {
public:
    // Produces a pulse of `type` on a pad's motors, if one is plugged in, and counts it.
    static void Generate(UIFeedbackType type);

    // Pulses since start (or the last ResetPulses), and the kind of the latest one.
    static int pulseCount() { return count; }
    static std::optional<UIFeedbackType> lastPulse() { return last; }
    static void ResetPulses();

private:
    static inline int count = 0;
    static inline std::optional<UIFeedbackType> last;
};

}  // namespace game

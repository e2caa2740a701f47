#pragma once
// The haptic-pulse hook. This build targets a platform without a vibration motor, so a pulse is
// only recorded; the record lets tests (and a debug overlay) see which taps would buzz.
#include <optional>

namespace game {

// Pulse kinds, numbered as the settings and scenes store them.
enum class UIFeedbackType { Selection = 0, ImpactLight = 1, ImpactMedium = 2, ImpactHeavy = 3, Success = 4, Warning = 5, Error = 6 };

class HapticFeedback final {
public:
    // Produces a pulse of `type` where the platform can; here it only counts it.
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

#include "game/ui/HapticFeedback.h"

namespace game {

void HapticFeedback::Generate(UIFeedbackType type) {
    ++count;
    last = type;
}

void HapticFeedback::ResetPulses() {
    count = 0;
    last.reset();
}

}  // namespace game

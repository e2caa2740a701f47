#include "engine/ui/TextLabel.h"

#include <algorithm>

namespace engine {

void TextLabel::SetTextScale(float scale) {
    // NaN falls to 100 %: a broken stored value never hides the text.
    textScale = scale == scale ? std::clamp(scale, kMinTextScale, kMaxTextScale) : 1.0f;
}

}  // namespace engine

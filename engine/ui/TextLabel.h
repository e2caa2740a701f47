#pragma once
// Text drawn in its element's rectangle.
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Body text reads at small sizes; the bold rounded display face is for headings and numbers.
enum class TextFont { Body, Display };

class TextLabel final : public Graphic {
public:
    // Set in the scene.
    std::string text;
    // A key of the string table: reading it from the scene sets `text` to the key's text in the
    // current locale. Code that writes `text` later looks its own texts up.
    std::string textKey;
    float fontSize = 36;  // canvas units; the drawn size follows the canvas and element scale
    TextFont font = TextFont::Body;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wordWrapping = true;  // break lines at the rectangle's width

    // The player's text size, a factor on every label's font size (80 % to 150 %, clamped). Above
    // 100 % a text grows only as far as its rectangle has room for it.
    static constexpr float kMinTextScale = 0.8f, kMaxTextScale = 1.5f;
    static void SetTextScale(float scale);
    static float TextScale() { return textScale; }

private:
    static inline float textScale = 1;
};

}  // namespace engine

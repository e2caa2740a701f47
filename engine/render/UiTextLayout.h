#pragma once
// How a label's text breaks into lines in its rectangle, and the size it is drawn at: what the UI
// drawer draws, and what a check of a screen measures to find text that overflows its box or is
// cut.
#include "engine/ui/TextLabel.h"

#include <string_view>
#include <vector>

struct ImFont;

namespace engine {

class UiFonts;

struct TextLine {
    const char* begin;
    const char* end;  // without trailing blanks
    float width;      // pixels
};

// Lines of `text` at `size` pixels as drawn `width` wide (no limit when not wrapping). A word
// wider than the line is split where it must be, so every line still takes one character.
void BreakTextLines(const ImFont& font, float size, std::string_view text, float width, bool wrap,
                    std::vector<TextLine>& out);

// A text to lay out in a `width` x `height` pixel rectangle, at `size` pixels if it fits there,
// else at the largest size down to `smallest` that does (none: it keeps `size`).
struct TextBox {
    std::string_view text;
    TextFont face = TextFont::Body;
    float size = 0, smallest = 0;
    float width = 0, height = 0;
    bool wrap = true;
};

struct FittedText {
    const ImFont* font = nullptr;  // nullptr: no font loaded, nothing to draw
    float size = 0;
    bool fits = false;  // false: even at `smallest` it overflows the rectangle or splits a word
};

// Lays `box` out into `lines` (replaced) at the size it is drawn at.
FittedText FitText(const UiFonts& fonts, const TextBox& box, std::vector<TextLine>& lines);

}  // namespace engine

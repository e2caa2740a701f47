#pragma once
// How a label's text breaks into lines in its rectangle: what the UI drawer draws, and what a
// check of a screen measures to find text that overflows its box or is cut.
#include <string_view>
#include <vector>

struct ImFont;

namespace engine {

struct TextLine {
    const char* begin;
    const char* end;  // without trailing blanks
    float width;      // pixels
};

// Lines of `text` at `size` pixels as drawn `width` wide (no limit when not wrapping). A word
// wider than the line is split where it must be, so every line still takes one character.
void BreakTextLines(const ImFont& font, float size, std::string_view text, float width, bool wrap,
                    std::vector<TextLine>& out);

}  // namespace engine

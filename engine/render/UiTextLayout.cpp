/*
 * Breaks text into lines that point into the caller's string, then shrinks the size step by step
 * until those lines fit the box or the smallest size is reached. The string must stay alive as
 * long as the lines are used.
 */
#include "engine/render/UiTextLayout.h"

#include "engine/render/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace engine {

// Appends to `out` without clearing it. Each newline ends a paragraph, and an empty paragraph
// still gives a line: "" yields one, "a\n" yields two.
void BreakTextLines(const ImFont& font, float size, std::string_view text, float width, bool wrap,
                    std::vector<TextLine>& out) {
    const char* at = text.data();
    const char* const textEnd = text.data() + text.size();
    const float scale = size / font.FontSize;
    while (at <= textEnd) {
        const char* paragraphEnd = std::find(at, textEnd, '\n');
        do {
            const char* lineEnd = paragraphEnd;
            if (wrap && width > 0) {
                lineEnd = font.CalcWordWrapPositionA(scale, at, paragraphEnd, width);
                // A word wider than the line still takes one character, so the loop moves on.
                if (lineEnd == at && at < paragraphEnd) lineEnd = at + 1;
            }
            const char* visibleEnd = lineEnd;
            while (visibleEnd > at && (visibleEnd[-1] == ' ' || visibleEnd[-1] == '\r')) --visibleEnd;
            out.push_back({at, visibleEnd, font.CalcTextSizeA(size, FLT_MAX, 0, at, visibleEnd).x});
            // Goes on from the break, not from the trimmed end. Blanks are skipped only after a
            // break, so a paragraph keeps its indent.
            at = lineEnd;
            while (at < paragraphEnd && *at == ' ') ++at;
        } while (at < paragraphEnd);
        at = paragraphEnd + 1;
    }
}

namespace {

constexpr float kRounding = 0.5f;  // pixels
constexpr float kShrinkStep = 0.9f;

bool Fits(const TextBox& box, float size, const std::vector<TextLine>& lines) {
    const char* const textEnd = box.text.data() + box.text.size();
    for (const TextLine& line : lines) {
        if (line.width > box.width + kRounding) return false;
        // A wrapped line must end where a word does; else a word was cut in two.
        if (line.end < textEnd && *line.end != ' ' && *line.end != '\n' && *line.end != '\r') return false;
    }
    return size * float(lines.size()) <= box.height + kRounding;
}

}  // namespace

FittedText FitText(const UiFonts& fonts, const TextBox& box, std::vector<TextLine>& lines) {
    FittedText fitted{nullptr, box.size, false};
    // No smallest size given: the text keeps its size.
    const float smallest = box.smallest > 0 ? std::min(box.smallest, box.size) : box.size;
    for (;;) {
        // Chosen anew for each size, so widths are measured with the face that will be drawn.
        fitted.font = fonts.ForSize(fitted.size, box.face);
        // `lines` is untouched here; check the font before reading them.
        if (!fitted.font) return fitted;
        lines.clear();
        BreakTextLines(*fitted.font, fitted.size, box.text, box.width, box.wrap, lines);
        fitted.fits = Fits(box, fitted.size, lines);
        if (fitted.fits || fitted.size <= smallest) return fitted;
        // From 40 with a smallest of 30 the sizes tried are 40, 36, 32.4 and 30; the clamp makes
        // sure the loop reaches its end.
        fitted.size = std::max(smallest, fitted.size * kShrinkStep);
    }
}

}  // namespace engine

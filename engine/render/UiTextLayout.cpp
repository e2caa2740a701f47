#include "engine/render/UiTextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace engine {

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
            at = lineEnd;
            while (at < paragraphEnd && *at == ' ') ++at;
        } while (at < paragraphEnd);
        at = paragraphEnd + 1;
    }
}

}  // namespace engine

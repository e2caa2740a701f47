#pragma once
// The UI's typefaces at a few pixel sizes in Dear ImGui's font atlas; a label picks its face and
// the nearest size at or above its own and scales it, so text stays crisp from small captions to
// titles.
#include "engine/ui/TextLabel.h"

#include <filesystem>
#include <utility>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

class UiFonts {
public:
    static constexpr float kSizes[] = {20, 40, 80};
    // Headings and numbers start at 20 px, where the 40 px face scaled down still reads well.
    static constexpr float kDisplaySizes[] = {40, 80};
    // The machine's DejaVu Sans (fonts-dejavu-core), used when assets/fonts has no .ttf.
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The bold rounded display face (fonts-comfortaa).
    static constexpr const char* kDisplayFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

    // Adds the body sizes to `atlas` from the first font found: a .ttf in `fontsDir` (sorted by
    // name), then kSystemFont; with neither, a warning and ImGui's built-in font. The first size
    // becomes the atlas default (the debug overlay uses it). Then the display sizes from
    // `displayFont`; without it, a warning and display text in the body face.
    static UiFonts Load(ImFontAtlas& atlas, const std::filesystem::path& fontsDir,
                        const std::filesystem::path& displayFont = kDisplayFont);

    // nullptr before Load.
    const ImFont* ForSize(float pixels, TextFont face = TextFont::Body) const;

private:
    using Sizes = std::vector<std::pair<float, ImFont*>>;  // ascending size
    Sizes body, display;
};

}  // namespace engine

#pragma once
// The UI's typeface at a few pixel sizes in Dear ImGui's font atlas; a label picks the nearest
// size at or above its own and scales it, so text stays crisp from small captions to titles.
#include <filesystem>
#include <utility>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

class UiFonts {
public:
    static constexpr float kSizes[] = {20, 40, 80};
    // The machine's DejaVu Sans (fonts-dejavu-core), used when assets/fonts has no .ttf.
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Adds the sizes to `atlas` from the first font found: a .ttf in `fontsDir` (sorted by
    // name), then kSystemFont; with neither, a warning and ImGui's built-in font. The first size
    // becomes the atlas default (the debug overlay uses it).
    static UiFonts Load(ImFontAtlas& atlas, const std::filesystem::path& fontsDir);

    // nullptr before Load.
    const ImFont* ForSize(float pixels) const;

private:
    std::vector<std::pair<float, ImFont*>> fonts;  // ascending size
};

}  // namespace engine

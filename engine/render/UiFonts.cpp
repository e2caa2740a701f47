#include "engine/render/UiFonts.h"

#include "engine/core/Log.h"

#include <imgui.h>

#include <algorithm>
#include <span>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path FindFont(const std::filesystem::path& fontsDir) {
    std::error_code error;
    std::vector<std::filesystem::path> bundled;
    for (const auto& entry : std::filesystem::directory_iterator(fontsDir, error))
        if (entry.path().extension() == ".ttf") bundled.push_back(entry.path());
    std::sort(bundled.begin(), bundled.end());
    if (!bundled.empty()) return bundled.front();
    if (std::filesystem::exists(UiFonts::kSystemFont, error)) return UiFonts::kSystemFont;
    return {};
}

constexpr float kSharpSize = 40;

// Latin with its Western and Central European letters, Greek and Cyrillic (the scripts a string
// table may bring), plus the punctuation and currency signs game text uses (curly quotes, dashes,
// the euro).
const ImWchar* GlyphRanges() {
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0370, 0x03FF, 0x0400,
                                     0x04FF, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};
    return ranges;
}

void AddSizes(ImFontAtlas& atlas, const std::filesystem::path& file, std::span<const float> sizes,
              std::vector<std::pair<float, ImFont*>>& out) {
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) return;
    for (float size : sizes) {
        ImFontConfig config;
        // Sideways oversampling sharpens small text; large glyphs have the pixels already, and
        // would only double the atlas.
        config.OversampleH = size < kSharpSize ? 2 : 1;
        if (ImFont* font = atlas.AddFontFromFileTTF(file.c_str(), size, &config, GlyphRanges()))
            out.emplace_back(size, font);
    }
}

}  // namespace

UiFonts UiFonts::Load(ImFontAtlas& atlas, const std::filesystem::path& fontsDir, const std::filesystem::path& displayFont) {
    UiFonts loaded;
    AddSizes(atlas, FindFont(fontsDir), kSizes, loaded.body);
    if (loaded.body.empty()) {
        Log::Warning("No font in '{}' nor at '{}': UI text uses the built-in pixel font", fontsDir.string(), kSystemFont);
        ImFont* font = atlas.AddFontDefault();
        loaded.body.emplace_back(font->FontSize, font);
    }
    AddSizes(atlas, displayFont, kDisplaySizes, loaded.display);
    if (loaded.display.empty())
        Log::Warning("No display font at '{}': headings use the body font", displayFont.string());
    return loaded;
}

const ImFont* UiFonts::ForSize(float pixels, TextFont face) const {
    const Sizes& sizes = face == TextFont::Display && !display.empty() ? display : body;
    if (sizes.empty()) return nullptr;
    for (const auto& [size, font] : sizes)
        if (size >= pixels) return font;
    return sizes.back().second;
}

}  // namespace engine

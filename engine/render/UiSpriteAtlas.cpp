/*
 * Collects the sprite files under a folder, reserves a rectangle in the font atlas for each that
 * loads and is small enough, builds the atlas once, and copies the pixels into the places it
 * assigned. What remains is a map from normalised path to texture coordinates, which Find reads.
 */
#include "engine/render/UiSpriteAtlas.h"

#include "engine/data/Sprite.h"
#include "engine/render/RgbaImage.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Works on the text of the path alone: "ui/./a.png" and "ui/x/../a.png" both become "ui/a.png",
// but a relative and an absolute path to one file stay different keys.
std::string Key(const std::filesystem::path& file) { return file.lexically_normal().string(); }

bool IsSpriteFile(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return std::find(std::begin(kSpriteExtensions), std::end(kSpriteExtensions), extension) != std::end(kSpriteExtensions);
}

}  // namespace

UiSpriteAtlas UiSpriteAtlas::Pack(ImFontAtlas& atlas, const std::filesystem::path& spritesDir) {
    struct Pending {
        std::string key;
        RgbaImage image;
        int rect;
    };
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(spritesDir, error))
        if (entry.is_regular_file(error) && IsSpriteFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same atlas on every run

    std::vector<Pending> pending;
    for (const std::filesystem::path& file : files) {
        std::optional<RgbaImage> image = LoadImage(file);
        // A side of exactly kMaxSide is still accepted.
        if (!image || image->empty() || image->width > kMaxSide || image->height > kMaxSide) continue;
        // Returns an index, not a position: the place is known only once the atlas is built.
        const int rect = atlas.AddCustomRectRegular(image->width, image->height);
        pending.push_back({Key(file), std::move(*image), rect});
    }

    UiSpriteAtlas packed;
    // With nothing to copy, the atlas is left unbuilt here.
    if (pending.empty()) return packed;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Builds the atlas; the RGBA copy is what the ImGui backend uploads later.
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    for (const Pending& sprite : pending) {
        const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(sprite.rect);
        // A rectangle that found no room gets no region, so Find returns nullptr for it.
        if (!rect.IsPacked()) continue;
        // Copied row by row because the atlas is wider than the sprite. In an atlas 1024 wide, row
        // 3 of a sprite at (10, 20) starts at byte (23 * 1024 + 10) * 4 = 94248.
        for (int row = 0; row < sprite.image.height; ++row)
            std::memcpy(pixels + (std::size_t(rect.Y + row) * width + rect.X) * 4,
                        sprite.image.rgba.data() + std::size_t(row) * sprite.image.width * 4, std::size_t(sprite.image.width) * 4);
        ImVec2 uvMin, uvMax;
        atlas.CalcCustomRectUV(&rect, &uvMin, &uvMax);
        packed.regions[sprite.key] = {Vector2(uvMin.x, uvMin.y), Vector2(uvMax.x, uvMax.y)};
    }
    return packed;
}

const UiSpriteAtlas::Region* UiSpriteAtlas::Find(const std::filesystem::path& file) const {
    const auto it = regions.find(Key(file));
    return it == regions.end() ? nullptr : &it->second;
}

}  // namespace engine

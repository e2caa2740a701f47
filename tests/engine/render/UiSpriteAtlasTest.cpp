// The UI's sprites in the font atlas: each where its region says, big ones left to their own textures.
#include "engine/render/UiSpriteAtlas.h"

#include "../data/TempDir.h"
#include "engine/render/RgbaImage.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>

using namespace engine;

namespace {

// Only the red value differs between the images, so one byte tells which sprite a pixel in the
// atlas belongs to.
RgbaImage Filled(int width, int height, std::uint8_t red) {
    RgbaImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {red, 20, 30, 255});
    return image;
}

TEST(UiSpriteAtlasTest, SpritesLandInTheAtlasWhereTheirRegionsSay) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "UI");
    ASSERT_TRUE(WritePng(dir / "UI" / "Panel.png", Filled(40, 24, 200)));
    ASSERT_TRUE(WritePng(dir / "Coin.png", Filled(16, 16, 100)));
    // One pixel over the limit in width is enough to keep a sprite out, however low it is.
    ASSERT_TRUE(WritePng(dir / "Backdrop.png", Filled(UiSpriteAtlas::kMaxSide + 1, 8, 50)));

    ImFontAtlas atlas;
    atlas.AddFontDefault();
    const UiSpriteAtlas sprites = UiSpriteAtlas::Pack(atlas, dir.Path());
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);

    struct Case { const char* file; Vector2 size; std::uint8_t red; };
    for (auto [file, size, red] : {Case{"UI/Panel.png", {40, 24}, 200}, {"Coin.png", {16, 16}, 100}}) {
        // Found by the path a sprite resource carries, however it is spelled.
        const UiSpriteAtlas::Region* region = sprites.Find(dir.Path() / "." / file);
        ASSERT_NE(region, nullptr) << file;
        // UVs are fractions of the whole texture, so multiplying by its size in pixels gives back
        // the sprite's size, 40 x 24 for the panel.
        const Vector2 pixelsOf = (region->uvMax - region->uvMin) * Vector2(width, height);
        EXPECT_NEAR(pixelsOf.x, size.x, 1e-3f) << file;
        EXPECT_NEAR(pixelsOf.y, size.y, 1e-3f) << file;
        // Its first and last pixels are its own.
        for (Vector2 uv : {region->uvMin + Vector2(0.5f) / Vector2(width, height), region->uvMax - Vector2(0.5f) / Vector2(width, height)}) {
            // The UVs are moved in by half a pixel, so they fall on pixel centres and truncation
            // picks the first or last pixel of the sprite and not a neighbour.
            const int x = int(uv.x * width), y = int(uv.y * height);
            // Pixels lie row by row at four bytes each: red at offset 0, alpha at 3.
            EXPECT_EQ(pixels[(std::size_t(y) * width + x) * 4], red) << file;
            EXPECT_EQ(pixels[(std::size_t(y) * width + x) * 4 + 3], 255) << file;
        }
    }
    EXPECT_EQ(sprites.Find(dir / "Backdrop.png"), nullptr);
    // A file that does not exist and one that is too large give the same null result.
    EXPECT_EQ(sprites.Find(dir / "Missing.png"), nullptr);
}

}  // namespace

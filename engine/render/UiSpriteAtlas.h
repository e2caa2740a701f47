#pragma once
// The UI's sprites packed into Dear ImGui's font atlas beside the glyphs, so a canvas of panels,
// icons and text draws from one texture: every texture switch splits ImGui's draw commands, and
// each draw call costs a software renderer dearly. Sprites too big to share the atlas keep
// textures of their own.
#include "engine/core/Math.h"

#include <filesystem>
#include <string>
#include <unordered_map>

struct ImFontAtlas;

namespace engine {

class UiSpriteAtlas {
public:
    // Sprites larger than this on either side stay out of the atlas.
    static constexpr int kMaxSide = 512;

    // The part of the atlas a sprite fills, in ImGui's texture coordinates (top-left, bottom-right).
    struct Region {
        Vector2 uvMin, uvMax;
    };

    // Reserves room in `atlas` for every image under `spritesDir` (searched recursively), builds
    // the atlas and copies the images in. Call once the fonts are added and before the atlas
    // texture is made. A file that cannot be read stays out (the renderer's own textures log it).
    static UiSpriteAtlas Pack(ImFontAtlas& atlas, const std::filesystem::path& spritesDir);

    // nullptr when `file` is not in the atlas.
    const Region* Find(const std::filesystem::path& file) const;

private:
    std::unordered_map<std::string, Region> regions;  // by normalised file path
};

}  // namespace engine

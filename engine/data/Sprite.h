#pragma once
// An image by resource path: "Sprites/Coin" is assets/resources/Sprites/Coin.png (or .jpg, .bmp,
// .tga). The data layer only finds the file; the renderer makes its texture from `file`.
// Registered as a resource file kind by RegisterEngineTypes().
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The image files a sprite may be.
inline constexpr std::string_view kSpriteExtensions[] = {".png", ".jpg", ".jpeg", ".bmp", ".tga"};

class Sprite final : public Object {
public:
    std::filesystem::path file;

    // Width and height in pixels, from the file's header (read once); nullopt when unreadable.
    std::optional<Vector2> PixelSize() const;

private:
    mutable std::optional<Vector2> pixelSize;
    mutable bool headerRead = false;
};

}  // namespace engine

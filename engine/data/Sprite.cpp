#include "engine/data/Sprite.h"

#include <stb_image.h>

namespace engine {

std::optional<Vector2> Sprite::PixelSize() const {
    if (!headerRead) {
        headerRead = true;
        int width = 0, height = 0, channels = 0;
        // Reads only the header; the renderer decodes the pixels.
        if (stbi_info(file.string().c_str(), &width, &height, &channels)) pixelSize = Vector2(width, height);
    }
    return pixelSize;
}

}  // namespace engine

/*
 * Reads, writes and flips RGBA images, with stb doing the decoding and encoding. Pixels are copied
 * from stb's buffer into the image's own vector, so callers have nothing to free. LoadImage and
 * WritePng log their failures, while DecodeImage and ReadImageSize only return them.
 */
#include "engine/render/RgbaImage.h"

#include "engine/core/Log.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine {

std::optional<RgbaImage> LoadImage(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand every image to RGBA whatever the file holds; channels receives
    // the file's own count and is not used.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("RgbaImage '{}' cannot be read: {}", file.string(), stbi_failure_reason());
        return std::nullopt;
    }
    // Widening to size_t before multiplying keeps the byte count of a large image from overflowing
    // int.
    RgbaImage image{width, height, std::vector<std::uint8_t>(pixels, pixels + size_t(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

std::optional<RgbaImage> DecodeImage(std::string_view bytes) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                                            &channels, 4);
    if (!pixels) return std::nullopt;
    RgbaImage image{width, height, std::vector<std::uint8_t>(pixels, pixels + size_t(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

bool ReadImageSize(std::string_view bytes, int& width, int& height) {
    int channels = 0;
    return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height, &channels) != 0 &&
           width > 0 && height > 0;
}

bool WritePng(const std::filesystem::path& file, const RgbaImage& image) {
    // The encoder reads height rows of width * 4 bytes without knowing the vector's size, so a
    // buffer of another length is refused here.
    if (image.empty() || image.rgba.size() != size_t(image.width) * image.height * 4) {
        Log::Error("RgbaImage '{}' not written: it has no pixels", file.string());
        return false;
    }
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Log::Error("RgbaImage '{}' cannot be written", file.string());
        return false;
    }
    return true;
}

// Swaps rows from the outside in through one spare row. With 5 rows it swaps 0 with 4 and 1 with
// 3, and the middle one stays; an empty image never enters the loop.
void FlipRows(RgbaImage& image) {
    const size_t stride = size_t(image.width) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = image.rgba.data() + top * stride;
        std::uint8_t* b = image.rgba.data() + bottom * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

}  // namespace engine

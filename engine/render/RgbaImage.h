#pragma once
// 8-bit RGBA pixels in memory, top row first, and their PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
};

// nullopt, with an error line naming the file, when it cannot be read.
std::optional<RgbaImage> LoadImage(const std::filesystem::path& file);
// The bytes of an image file (PNG, JPEG, ...) decoded; nullopt when they are not an image.
std::optional<RgbaImage> DecodeImage(std::string_view bytes);
// The size the bytes of an image file give, read from its header without decoding it; false
// when they are not an image that can be decoded.
bool ReadImageSize(std::string_view bytes, int& width, int& height);
// False, with an error line, when it cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image);
// Rows in the other order: GL reads the bottom row first.
void FlipRows(RgbaImage& image);

}  // namespace engine

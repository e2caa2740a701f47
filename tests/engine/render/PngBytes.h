#pragma once
// The bytes of a PNG file of `image`, as a model file embeds them.
#include "engine/render/RgbaImage.h"
#include "tests/engine/data/TempDir.h"

#include <fstream>
#include <iterator>
#include <string>

namespace engine::test {

inline std::string PngBytes(const RgbaImage& image) {
    TempDir dir;
    WritePng(dir / "image.png", image);
    std::ifstream in(dir / "image.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::test

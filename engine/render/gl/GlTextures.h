#pragma once
// Images on the GPU, loaded once per file. A file that cannot be read logs one error and draws white.
#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine {

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    unsigned Get(const std::filesystem::path& file);
    // Texels averaged along slanted surfaces, for every texture loaded and to come (clamped to
    // what the driver offers; ignored where it offers none).
    void SetAnisotropy(float samples);

private:
    std::unordered_map<std::string, unsigned> loaded;
    unsigned white = 0;  // what a file that cannot be read draws as
    float anisotropy = 1;
};

}  // namespace engine

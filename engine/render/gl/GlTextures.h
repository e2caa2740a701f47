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
    // Texels averaged along slanted surfaces, for every texture loaded here and every mipmapped
    // one uploaded from now on (clamped to what the driver offers; ignored where it offers none).
    void SetAnisotropy(float samples);
    // An image already in memory (RGBA8, top row first), repeating, mipmapped when asked; the
    // caller deletes it.
    static unsigned Upload(int width, int height, const void* rgba, bool mipmaps);

private:
    std::unordered_map<std::string, unsigned> loaded;
    unsigned white = 0;  // what a file that cannot be read draws as
};

}  // namespace engine

#pragma once
// The files a glTF document may pull in besides itself (buffers and images named by URI): only a
// plain relative path inside the model's own folder. A path that climbs out ("../"), an absolute
// one or another scheme ("http:", "file:") is refused, and the reader never falls back to the
// working directory.
#include <tiny_gltf.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class GltfFiles {
public:
    // An empty folder allows no files at all (a model read from memory).
    explicit GltfFiles(const std::filesystem::path& folder);

    // For the reader; they point at this object, which must outlive the read.
    tinygltf::FsCallbacks Callbacks();
    // The first URI refused, as the file wrote it (decoded); empty when none was.
    const std::string& refused() const { return refusedUri; }

private:
    static bool Exists(const std::string& path, void* self);
    static std::string Expand(const std::string& path, void* self);
    static bool ReadWhole(std::vector<unsigned char>* out, std::string* error, const std::string& path, void* self);

    std::string prefix;  // the folder and a slash, as the reader joins it to a URI
    std::string refusedUri;
};

}  // namespace engine

#include "engine/render/GltfFiles.h"

#include "engine/data/TextFile.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

// A relative reference to a file below the folder: no leading slash, no scheme (a colon in the
// first segment, which also catches drive letters) and no ".." segment.
bool StaysInFolder(const std::string& uri) {
    if (uri.empty() || uri[0] == '/' || uri[0] == '\\') return false;
    const size_t firstEnd = uri.find_first_of("/\\");
    if (uri.substr(0, firstEnd).find(':') != std::string::npos) return false;
    size_t start = 0;
    while (start <= uri.size()) {
        const size_t end = std::min(uri.find_first_of("/\\", start), uri.size());
        if (uri.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

GltfFiles::GltfFiles(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    prefix = folder.string();
    if (prefix.back() != '/') prefix += '/';
}

tinygltf::FsCallbacks GltfFiles::Callbacks() { return {&Exists, &Expand, &ReadWhole, nullptr, this}; }

bool GltfFiles::Exists(const std::string& path, void* self) {
    auto& files = *static_cast<GltfFiles*>(self);
    // The reader also tries the URI against the working directory; that never starts with the prefix.
    if (files.prefix.empty() || !path.starts_with(files.prefix)) return false;
    const std::string uri = path.substr(files.prefix.size());
    if (!StaysInFolder(uri)) {
        if (files.refusedUri.empty()) files.refusedUri = uri;
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string GltfFiles::Expand(const std::string& path, void*) { return path; }

bool GltfFiles::ReadWhole(std::vector<unsigned char>* out, std::string* error, const std::string& path, void* self) {
    if (!Exists(path, self)) {
        if (error) *error = "not a file in the model's folder";
        return false;
    }
    std::string bytes, whyNot;
    if (!ReadTextFile(path, bytes, whyNot)) {
        if (error) *error = whyNot;
        return false;
    }
    out->assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace engine

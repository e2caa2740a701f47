#include "engine/nav/NavMeshCache.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kMagic = "CBNAVMSH";
// Part of every hash: bump it whenever NavMeshBuilder would build different polygons from the
// same input, so older cache files read as stale.
constexpr std::uint64_t kBuilderVersion = 1;

// FNV-1a, 64 bits: fast and plenty for telling builds apart.
class Hasher {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    template <typename T>
    void Add(const T& plain) {
        Add(&plain, sizeof plain);
    }
    std::uint64_t value = 14695981039346656037ull;
};

}  // namespace

std::uint64_t NavMeshCache::ContentHash(const NavGeometry& geometry, const NavBuildSettings& settings) {
    Hasher hasher;
    hasher.Add(kBuilderVersion);
    for (float field : {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentMaxSlope,
                        settings.cellSize, settings.cellHeight})
        hasher.Add(field);
    hasher.Add(geometry.vertices.size());
    hasher.Add(geometry.vertices.data(), geometry.vertices.size() * sizeof(Vector3));
    hasher.Add(geometry.triangles.size());
    hasher.Add(geometry.triangles.data(), geometry.triangles.size() * sizeof(int));
    return hasher.value;
}

std::shared_ptr<const NavMeshData> NavMeshCache::Load(const std::filesystem::path& file, std::uint64_t hash) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t header = kMagic.size() + sizeof hash;
    std::uint64_t stored = 0;
    if (contents.size() > header) std::memcpy(&stored, contents.data() + kMagic.size(), sizeof stored);
    if (contents.size() <= header || contents.compare(0, kMagic.size(), kMagic) != 0) {
        Log::Warning("Navigation mesh cache '{}' is damaged; building the mesh again", file.string());
        return nullptr;
    }
    if (stored != hash) return nullptr;
    auto mesh = NavMeshData::FromTileData({contents.begin() + header, contents.end()});
    if (!mesh) Log::Warning("Navigation mesh cache '{}' is damaged; building the mesh again", file.string());
    return mesh;
}

bool NavMeshCache::Save(const std::filesystem::path& file, std::uint64_t hash, const NavMeshData& mesh) {
    std::string contents(kMagic);
    contents.append(reinterpret_cast<const char*>(&hash), sizeof hash);
    const auto tile = mesh.tileData();
    contents.append(reinterpret_cast<const char*>(tile.data()), tile.size());
    return EnsurePrivateDir(file.parent_path()) && WritePrivateFile(file, contents);
}

}  // namespace engine

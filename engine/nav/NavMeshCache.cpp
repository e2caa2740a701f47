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
// same input or the file layout changes (2: the blob's size and checksum), so older cache files
// read as stale.
constexpr std::uint64_t kBuilderVersion = 2;

// FNV-1a, 64 bits: fast and plenty for telling builds apart and catching damaged bytes.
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

std::uint64_t Checksum(std::string_view bytes) {
    Hasher hasher;
    hasher.Add(bytes.data(), bytes.size());
    return hasher.value;
}

// The start of every cache file, as it lies in memory: the shipped ones are made on this kind of
// machine, and on another kind their hash simply does not match.
struct FileHeader {
    char magic[8] = {};
    std::uint64_t contentHash = 0;
    std::uint64_t blobSize = 0;
    std::uint64_t blobChecksum = 0;
};
static_assert(sizeof(FileHeader) == 32);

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
    auto damaged = [&] {
        Log::Warning("Navigation mesh cache '{}' is damaged; building the mesh again", file.string());
        return nullptr;
    };
    FileHeader stored;
    if (contents.size() < sizeof stored || contents.compare(0, kMagic.size(), kMagic) != 0) return damaged();
    std::memcpy(&stored, contents.data(), sizeof stored);
    if (stored.contentHash != hash) return nullptr;  // another build: stale, not damaged
    const std::string_view blob = std::string_view(contents).substr(sizeof stored);
    if (stored.blobSize != blob.size() || stored.blobChecksum != Checksum(blob)) return damaged();
    auto mesh = NavMeshData::FromTileData({blob.begin(), blob.end()});
    if (!mesh) return damaged();
    return mesh;
}

bool NavMeshCache::Save(const std::filesystem::path& file, std::uint64_t hash, const NavMeshData& mesh) {
    const auto tile = mesh.tileData();
    const std::string_view blob(reinterpret_cast<const char*>(tile.data()), tile.size());
    FileHeader header;
    kMagic.copy(header.magic, sizeof header.magic);
    header.contentHash = hash;
    header.blobSize = blob.size();
    header.blobChecksum = Checksum(blob);
    std::string contents(reinterpret_cast<const char*>(&header), sizeof header);
    contents.append(blob);
    return EnsurePrivateDir(file.parent_path()) && WritePrivateFile(file, contents);
}

}  // namespace engine

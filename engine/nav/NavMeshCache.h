#pragma once
// Built navigation meshes kept in the data dir, one file per scene, so a scene whose walkable
// geometry and settings have not changed loads its mesh instead of building it again (building
// a town takes tens of milliseconds, loading it well under one).
//
// File: "CBNAVMSH", the content hash (8 bytes), the blob's size and checksum (8 bytes each), then
// the mesh's tile blob. Detour trusts a blob completely (a flipped byte can send a query far out of
// bounds), so a blob whose size or checksum disagrees is never handed to it.
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class NavMeshCache {
public:
    // The same geometry and settings, built by the same builder, give the same hash.
    static std::uint64_t ContentHash(const NavGeometry& geometry, const NavBuildSettings& settings);
    // The mesh stored for this hash; empty when there is no file or it holds another build, and
    // with a warning when the file is damaged (cut short, bytes changed, or refused by Detour).
    static std::shared_ptr<const NavMeshData> Load(const std::filesystem::path& file, std::uint64_t hash);
    // False, with an error line, when the file cannot be written.
    static bool Save(const std::filesystem::path& file, std::uint64_t hash, const NavMeshData& mesh);
};

}  // namespace engine

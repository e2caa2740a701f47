/*
 * Turns a tile blob into a Detour mesh with a query bound to it, then answers nearest-point and
 * path questions. Each lookup first finds a polygon near the given point, and a polygon ref of 0
 * means there is none. The const methods share one query whose search nodes are overwritten by
 * every path search, so calls on the same object must not overlap between threads.
 */
#include "engine/nav/NavMeshData.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>

namespace engine {
namespace {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "the engine keeps polygon refs in 32 bits");

// Search nodes for one path query; enough for a town crossed corner to corner.
constexpr int kQueryNodes = 2048;
// A longer route is cut to its first 256 polygons; its last one is then not the goal's, so it
// counts as partial.
constexpr int kMaxPathPolys = 256;

}  // namespace

void NavMeshData::DetourFree::operator()(dtNavMesh* detourMesh) const { dtFreeNavMesh(detourMesh); }
void NavMeshData::DetourFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// A default filter accepts polygons with at least one flag bit set, so a mesh built with zero
// flags would never be found.
NavMeshData::NavMeshData() : walkable(std::make_unique<dtQueryFilter>()) {}
NavMeshData::~NavMeshData() = default;

std::shared_ptr<const NavMeshData> NavMeshData::FromTileData(std::vector<std::uint8_t> tile) {
    if (tile.empty()) return nullptr;
    std::shared_ptr<NavMeshData> data(new NavMeshData());
    data->mesh.reset(dtAllocNavMesh());
    data->navQuery.reset(dtAllocNavMeshQuery());
    // Detour keeps the blob and frees it with its own allocator, so it gets a copy made by it.
    auto* blob = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!data->mesh || !data->navQuery || !blob) {
        dtFree(blob);
        return nullptr;
    }
    std::memcpy(blob, tile.data(), tile.size());
    if (dtStatusFailed(data->mesh->init(blob, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        // A failed init leaves the blob to us.
        dtFree(blob);
        return nullptr;
    }
    // From here the mesh owns the blob, so a failure must not free it again; dropping `data`
    // releases everything.
    if (dtStatusFailed(data->navQuery->init(data->mesh.get(), kQueryNodes))) return nullptr;
    return data;
}

std::span<const std::uint8_t> NavMeshData::tileData() const {
    // The const reference picks Detour's public getTile; the non-const overload is private. The
    // returned span points into the mesh and must not outlive it.
    const dtNavMesh& detour = *mesh;
    const dtMeshTile* tile = detour.getTile(0);
    return {tile->data, static_cast<size_t>(tile->dataSize)};
}

std::uint32_t NavMeshData::Snap(const Vector3& position, Vector3& snapped) const {
    dtPolyRef ref = 0;
    if (dtStatusFailed(navQuery->findNearestPoly(&position.x, &kNavSnapHalfExtents.x, walkable.get(), &ref, &snapped.x)))
        return 0;
    return ref;
}

bool NavMeshData::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) return false;
    const Vector3 extents(maxDistance);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (dtStatusFailed(navQuery->findNearestPoly(&position.x, &extents.x, walkable.get(), &ref, &nearest.x)) || !ref)
        return false;
    // The search is a box; the promise is a sphere.
    const float distance = glm::distance(position, nearest);
    // With maxDistance 1, a point 0.9 away in both x and z is inside the box but about 1.27 away,
    // so it is refused.
    if (distance > maxDistance) return false;
    hit = {nearest, distance, true};
    return true;
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    path = NavMeshPath{};
    Vector3 start, end;
    const dtPolyRef startRef = Snap(from, start);
    const dtPolyRef endRef = Snap(to, end);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus found = navQuery->findPath(startRef, endRef, &start.x, &end.x, walkable.get(), polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // A route that stops short ends at the reachable point nearest the goal.
    const bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(found, DT_PARTIAL_RESULT);
    // Without moving the end onto the last polygon reached, the straight path would aim at a goal
    // outside its corridor.
    if (partial) navQuery->closestPointOnPoly(polys[polyCount - 1], &end.x, &end.x, nullptr);

    Vector3 corners[kMaxPathPolys];
    int cornerCount = 0;
    if (dtStatusFailed(navQuery->findStraightPath(&start.x, &end.x, polys, polyCount, &corners[0].x, nullptr, nullptr,
                                                  &cornerCount, kMaxPathPolys)))
        return false;
    path.corners.assign(corners, corners + cornerCount);
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

}  // namespace engine

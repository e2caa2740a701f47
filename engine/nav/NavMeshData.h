#pragma once
// A built navigation mesh: the walkable polygons and the queries that read them. Immutable once
// built, so one mesh may be shared (a cache, several systems in tests). Made by NavMeshBuilder.
#include "engine/core/Math.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// How far a path end or an agent's destination may lie from the mesh and still be snapped onto
// it: half extents of the search box, metres.
inline constexpr Vector3 kNavSnapHalfExtents{2.0f, 2.0f, 2.0f};

struct NavMeshHit {
    Vector3 position{0, 0, 0};  // the nearest walkable point
    float distance = std::numeric_limits<float>::infinity();  // from the sampled point, metres
    bool hit = false;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    std::vector<Vector3> corners;  // start, turning points, end (the reachable end when partial)
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

class NavMeshData {
public:
    // Takes a single-tile Detour blob (from the builder or a cache file). Empty when the blob is
    // not one; the caller knows what that means for it.
    static std::shared_ptr<const NavMeshData> FromTileData(std::vector<std::uint8_t> tile);
    ~NavMeshData();

    // The nearest walkable point within maxDistance (a sphere) of position.
    bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance) const;
    // The shortest walkable route; both ends are snapped onto the mesh (kNavSnapHalfExtents).
    // False, with an Invalid path, when either end is off the mesh.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;
    // The polygon nearest to position inside the snap box (kNavSnapHalfExtents), and the point
    // on it in `snapped`; 0 when there is none.
    std::uint32_t Snap(const Vector3& position, Vector3& snapped) const;

    // For the crowd and the agents. Detour is not const-correct; the mesh is never changed.
    dtNavMesh& detourMesh() const { return *mesh; }
    const dtNavMeshQuery& query() const { return *navQuery; }
    const dtQueryFilter& filter() const { return *walkable; }
    // The tile blob, as FromTileData takes it back.
    std::span<const std::uint8_t> tileData() const;

private:
    struct DetourFree {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };
    NavMeshData();

    std::unique_ptr<dtNavMesh, DetourFree> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourFree> navQuery;
    std::unique_ptr<dtQueryFilter> walkable;
};

}  // namespace engine

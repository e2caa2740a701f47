#include "engine/nav/NavMeshBuilder.h"

#include "engine/core/Log.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <string_view>

namespace engine {
namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "vertices go to Recast as packed floats");

// Polygon flag every walkable polygon carries; the query filter includes it.
constexpr unsigned short kWalkableFlag = 1;
// Region sizes in square metres: smaller walkable islands are dropped, small regions merged.
constexpr float kMinRegionArea = 2.0f;
constexpr float kMergeRegionArea = 16.0f;
constexpr float kMaxEdgeLength = 12.0f;      // metres; longer outline edges are split
constexpr float kMaxEdgeError = 1.3f;        // voxels the simplified outline may stray
constexpr int kVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6.0f;   // height detail sampled every 6 cells
constexpr float kDetailMaxErrorCells = 1.0f;

// Recast reports its failures through the context; they become our error lines.
class BuildLog final : public rcContext {
public:
    BuildLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) Log::Error("Navigation mesh build: {}", std::string_view(message, length));
    }
};

struct RecastFree {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* polys) const { rcFreePolyMesh(polys); }
    void operator()(rcPolyMeshDetail* detail) const { rcFreePolyMeshDetail(detail); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

bool SettingsAreSound(const NavBuildSettings& s) {
    return s.agentRadius >= 0 && s.agentHeight > 0 && s.agentClimb >= 0 && s.agentMaxSlope > 0 && s.agentMaxSlope < 90 &&
           s.cellSize > 0 && s.cellHeight > 0;
}

rcConfig MakeConfig(const std::vector<Vector3>& vertices, const NavBuildSettings& s) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxEdgeError;
    config.minRegionArea = static_cast<int>(kMinRegionArea / (s.cellSize * s.cellSize));
    config.mergeRegionArea = static_cast<int>(kMergeRegionArea / (s.cellSize * s.cellSize));
    config.maxVertsPerPoly = kVertsPerPoly;
    config.detailSampleDist = kDetailSampleCells * s.cellSize;
    config.detailSampleMaxError = kDetailMaxErrorCells * s.cellHeight;
    rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), config.bmin, config.bmax);
    // Voxel tops sit up to a cell above the surface they came from, and a surface exactly on a
    // cell boundary rounds either way. Starting the grid half a cell below a whole multiple of
    // the cell height puts such surfaces (floors at 0) mid-cell, one half cell high, which
    // LowerByHalfACell takes back.
    config.bmin[1] = std::floor(config.bmin[1] / s.cellHeight) * s.cellHeight - s.cellHeight / 2;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Either winding counts as walkable when the surface is flat enough: whoever gathers the
// geometry need not agree with us on a front face. Undersides end up inside solid spans.
std::vector<unsigned char> WalkableAreas(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                         float maxSlopeDegrees) {
    const float minUp = std::cos(maxSlopeDegrees * kDegToRad);
    std::vector<unsigned char> areas(triangles.size() / 3, RC_NULL_AREA);
    for (size_t t = 0; t < areas.size(); ++t) {
        const Vector3& a = vertices[triangles[3 * t]];
        const Vector3 normal = glm::cross(vertices[triangles[3 * t + 1]] - a, vertices[triangles[3 * t + 2]] - a);
        const float length = glm::length(normal);
        if (length > 0 && std::abs(normal.y) / length >= minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

void LowerByHalfACell(rcPolyMesh& polys, rcPolyMeshDetail& detail, float cellHeight) {
    polys.bmin[1] -= cellHeight / 2;
    polys.bmax[1] -= cellHeight / 2;
    for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= cellHeight / 2;
}

bool InputIsSound(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    if (triangles.empty() || triangles.size() % 3 != 0) {
        Log::Error("Navigation mesh build: {} triangle indices are not whole triangles", triangles.size());
        return false;
    }
    for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            Log::Error("Navigation mesh build: triangle index {} is outside the {} vertices", index, vertices.size());
            return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<const NavMeshData> NavMeshBuilder::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                                         const NavBuildSettings& settings) {
    if (!InputIsSound(vertices, triangles)) return nullptr;
    if (!SettingsAreSound(settings)) {
        Log::Error("Navigation mesh build: agent and cell sizes must be positive and the slope below 90 degrees");
        return nullptr;
    }
    BuildLog log;
    const rcConfig config = MakeConfig(vertices, settings);
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(triangles.size() / 3);

    // 1. Voxelise: every triangle becomes solid spans; flat ones mark their tops walkable.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&log, *solid, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch))
        return nullptr;
    const std::vector<unsigned char> areas = WalkableAreas(vertices, triangles, settings.agentMaxSlope);
    if (!rcRasterizeTriangles(&log, &vertices[0].x, vertexCount, triangles.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb))
        return nullptr;

    // 2. Keep only what an agent can stand on: steps it can climb, no ledges, enough headroom.
    rcFilterLowHangingWalkableObstacles(&log, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&log, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, config.walkableHeight, *solid);

    // 3. Open space, shrunk by the agent radius, split into simple regions.
    RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&log, config.walkableHeight, config.walkableClimb, *solid, *open)) return nullptr;
    solid.reset();
    if (!rcErodeWalkableArea(&log, config.walkableRadius, *open)) return nullptr;
    if (!rcBuildDistanceField(&log, *open)) return nullptr;
    if (!rcBuildRegions(&log, *open, 0, config.minRegionArea, config.mergeRegionArea)) return nullptr;

    // 4. Region outlines, then convex polygons with a height detail mesh over them.
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&log, *open, config.maxSimplificationError, config.maxEdgeLen, *contours)) return nullptr;
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&log, *contours, config.maxVertsPerPoly, *polys)) return nullptr;
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&log, *polys, *open, config.detailSampleDist, config.detailSampleMaxError, *detail))
        return nullptr;
    if (polys->npolys == 0) {
        Log::Error("Navigation mesh build: nothing is walkable for an agent of radius {} and height {}",
                   settings.agentRadius, settings.agentHeight);
        return nullptr;
    }

    // 5. Pack it as one Detour tile, at the height of the surfaces it came from.
    LowerByHalfACell(*polys, *detail, config.ch);
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkableFlag;
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize)) {
        Log::Error("Navigation mesh build: the walkable area is too large for one mesh tile");
        return nullptr;
    }
    std::vector<std::uint8_t> blob(tile, tile + tileSize);
    dtFree(tile);
    auto mesh = NavMeshData::FromTileData(std::move(blob));
    if (!mesh) Log::Error("Navigation mesh build: the built mesh could not be loaded");
    return mesh;
}

}  // namespace engine

#pragma once
// Builds a navigation mesh from a triangle soup by voxelising it for one kind of agent:
// surfaces flat enough, with enough headroom and far enough from walls become walkable polygons.
#include "engine/core/Math.h"
#include "engine/data/JsonRecord.h"
#include "engine/nav/NavMeshData.h"

#include <memory>
#include <vector>

namespace engine {

struct NavBuildSettings {
    float agentRadius = 0.5f;     // metres kept clear of walls and edges
    float agentHeight = 2.0f;     // metres of headroom needed
    float agentClimb = 0.4f;      // metres: the highest step walked up or down
    float agentMaxSlope = 45.0f;  // degrees: the steepest walkable surface
    float cellSize = 0.2f;        // metres: horizontal voxel size; finer is more exact and slower
    float cellHeight = 0.1f;      // metres: vertical voxel size
};
CURBSIDE_RECORD(NavBuildSettings, agentRadius, agentHeight, agentClimb, agentMaxSlope, cellSize, cellHeight);

class NavMeshBuilder {
public:
    // Empty, with an error line, when the input is malformed or nothing is walkable.
    static std::shared_ptr<const NavMeshData> Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                                    const NavBuildSettings& settings);
};

}  // namespace engine

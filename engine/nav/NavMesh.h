#pragma once
// Queries on the navigation mesh of the current scene (the current NavSystem's). Without a mesh
// every query fails quietly: a scene may simply have nowhere to walk.
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMesh {
public:
    // The nearest walkable point within maxDistance metres of sourcePosition.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance);
    // The shortest walkable route between two points near the mesh.
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
};

}  // namespace engine

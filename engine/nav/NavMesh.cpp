/*
 * Forwards queries to the installed NavSystem's mesh, looked up anew on each call.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavSystem.h"

namespace engine {
namespace {

const NavMeshData* CurrentMesh() {
    const NavSystem* system = NavSystem::Installed();
    return system ? system->navMesh() : nullptr;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance) {
    // Cleared before the mesh is looked up, so without one the caller gets an empty hit, not an
    // older result.
    hit = NavMeshHit{};
    const NavMeshData* mesh = CurrentMesh();
    return mesh && mesh->SamplePosition(sourcePosition, hit, maxDistance);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    path = NavMeshPath{};
    const NavMeshData* mesh = CurrentMesh();
    return mesh && mesh->CalculatePath(from, to, path);
}

}  // namespace engine

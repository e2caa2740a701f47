#pragma once
// Navigation for one engine: the mesh of the loaded scene and the crowd that moves every enabled
// NavMeshAgent over it. It steps in the Tweens phase, so agents move once a frame after the
// every-frame calls and routines (which set destinations) and before tweens and rendering; in
// scaled time, so a time scale of 0 holds them.
//
// The app makes one right after the Engine and drops it before the Engine goes:
//     Engine engine;  NavSystem nav(engine);
//     nav.cacheDir = dataDir / "navmesh";  nav.shippedDir = assetsDir / "navmesh";
//     nav.AddGeometrySource([&](Scene& scene, NavGeometry& into) { /* static colliders */ });
// Each scene load then gathers the scene's walkable static geometry from the sources and builds
// its mesh, or loads it from the cache (or the meshes shipped with the game) when that geometry
// was built before; tests and tools may
// hand it a mesh directly with SetNavMesh.
#include "engine/core/Engine.h"
#include "engine/core/EventSlot.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {

class NavMeshAgent;
class Scene;

// Installed while it lives; NavSystem::Installed() is the system agents join, or nullptr.
class NavSystem final : public FrameSystem, public Service<NavSystem> {
public:
    // Adds the triangles of the scene's walkable static shapes (colliders, static meshes).
    using GeometrySource = std::function<void(Scene& scene, NavGeometry& into)>;

    explicit NavSystem(Engine& engine);
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    // The agent every scene's mesh is built for.
    NavBuildSettings buildSettings;
    // Where built meshes are kept between runs (NavMeshCache); empty builds every time.
    std::filesystem::path cacheDir;
    // Meshes built ahead for the shipped scenes (same files; tools/scenes/make_navmeshes.py), so
    // a first start does not build one before its first frame. Read only, and only when they
    // match the geometry: a changed scene builds its own.
    std::filesystem::path shippedDir;

    void AddGeometrySource(GeometrySource source) { geometrySources.push_back(std::move(source)); }
    // Gathers the scene's geometry and builds its mesh; done on every scene load. A scene without
    // walkable geometry gets no mesh.
    void BuildForScene(Scene& scene);

    // Replacing the mesh puts every agent back onto the new one where it stands.
    void SetNavMesh(std::shared_ptr<const NavMeshData> mesh);
    const NavMeshData* navMesh() const { return mesh.get(); }

    void Step(FramePhase phase) override;

private:
    friend class NavMeshAgent;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Nullptr without a mesh.
    dtCrowd* crowd() const { return agentCrowd.get(); }
    // A crowd slot for a new agent, growing the crowd when it is full; -1 without a mesh.
    int AddToCrowd(const Vector3& position, const dtCrowdAgentParams& params);
    void MakeCrowd(int capacity);

    struct CrowdFree {
        void operator()(dtCrowd* crowd) const;
    };

    Engine& engine;
    ListenerId sceneLoadedListener = 0;
    std::vector<GeometrySource> geometrySources;
    std::shared_ptr<const NavMeshData> mesh;
    std::unique_ptr<dtCrowd, CrowdFree> agentCrowd;
    int crowdCapacity = 64;
    std::vector<NavMeshAgent*> agents;  // enabled agents; each removes itself when disabled
    Scope installed{*this};  // last: installed from a whole system until its own teardown
};

}  // namespace engine

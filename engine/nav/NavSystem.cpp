#include "engine/nav/NavSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>

namespace engine {
namespace {

// Sizes the crowd's neighbour grid and how far from the mesh a new agent is still placed onto it
// (twice this sideways, one and a half times up and down).
constexpr float kMaxAgentRadius = 1.0f;

// Avoidance sampling: fewer, coarser samples than Detour's default keep fifty agents well
// inside a frame's budget and still steer two walkers around each other.
void UseMediumAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &params);
}

}  // namespace

void NavSystem::CrowdFree::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavSystem::NavSystem(Engine& owner) : engine(owner) {
    engine.AddSystem(FramePhase::Tweens, *this);
    sceneLoadedListener = engine.scenes().sceneLoaded.AddListener([this](Scene& scene) { BuildForScene(scene); });
}

NavSystem::~NavSystem() {
    for (NavMeshAgent* agent : agents) agent->ForgetSystem();
    engine.scenes().sceneLoaded.RemoveListener(sceneLoadedListener);
    engine.RemoveSystem(*this);
}

void NavSystem::BuildForScene(Scene& scene) {
    // Nobody gathers geometry yet: keep a mesh that was handed over directly.
    if (geometrySources.empty()) return;
    NavGeometry geometry;
    for (const GeometrySource& source : geometrySources) source(scene, geometry);
    if (geometry.empty()) {
        SetNavMesh(nullptr);
        return;
    }
    if (cacheDir.empty()) {
        SetNavMesh(NavMeshBuilder::Build(geometry.vertices, geometry.triangles, buildSettings));
        return;
    }
    const std::filesystem::path name = "navmesh-" + scene.name() + ".bin";
    const std::filesystem::path file = cacheDir / name;
    const std::uint64_t hash = NavMeshCache::ContentHash(geometry, buildSettings);
    std::shared_ptr<const NavMeshData> built = NavMeshCache::Load(file, hash);
    if (!built && !shippedDir.empty()) built = NavMeshCache::Load(shippedDir / name, hash);
    if (!built) {
        built = NavMeshBuilder::Build(geometry.vertices, geometry.triangles, buildSettings);
        if (built) NavMeshCache::Save(file, hash, *built);
    }
    SetNavMesh(std::move(built));
}

void NavSystem::SetNavMesh(std::shared_ptr<const NavMeshData> navMesh) {
    mesh = std::move(navMesh);
    MakeCrowd(crowdCapacity);
}

void NavSystem::MakeCrowd(int capacity) {
    // Every agent goes into the new crowd again where it stands, the next time it steps.
    for (NavMeshAgent* agent : agents) agent->ForgetCrowd();
    agentCrowd.reset();
    if (!mesh) return;
    agentCrowd.reset(dtAllocCrowd());
    if (!agentCrowd || !agentCrowd->init(capacity, kMaxAgentRadius, &mesh->detourMesh())) {
        Log::Error("Navigation agents cannot move: no room for a crowd of {}", capacity);
        agentCrowd.reset();
        return;
    }
    UseMediumAvoidance(*agentCrowd);
    crowdCapacity = capacity;
}

int NavSystem::AddToCrowd(const Vector3& position, const dtCrowdAgentParams& params) {
    if (!agentCrowd) return -1;
    int index = agentCrowd->addAgent(&position.x, &params);
    if (index < 0) {
        MakeCrowd(crowdCapacity * 2);
        if (agentCrowd) index = agentCrowd->addAgent(&position.x, &params);
    }
    return index;
}

void NavSystem::Register(NavMeshAgent& agent) {
    if (std::find(agents.begin(), agents.end(), &agent) == agents.end()) agents.push_back(&agent);
}

void NavSystem::Unregister(NavMeshAgent& agent) {
    if (agentCrowd && agent.crowdIndex >= 0) agentCrowd->removeAgent(agent.crowdIndex);
    agent.ForgetCrowd();
    std::erase(agents, &agent);
}

void NavSystem::Step(FramePhase) {
    const float deltaTime = Time::deltaTime();
    if (!agentCrowd || agents.empty() || deltaTime <= 0) return;
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->BeforeCrowdStep(deltaTime);
    agentCrowd->update(deltaTime, nullptr);
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->AfterCrowdStep(deltaTime);
}

}  // namespace engine

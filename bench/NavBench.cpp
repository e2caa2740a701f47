#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

// A 60 x 60 m town: ground, and a four by four grid of 8 x 8 m blocks, 6 m high, with 6 m streets.
NavGeometry Town() {
    NavGeometry town;
    town.AddBox({0, -0.1f, 0}, {60, 0.2f, 60});
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            town.AddBox({-21 + 14.0f * column, 3, -21 + 14.0f * row}, {8, 6, 8});
    return town;
}

Vector3 RandomStreetPoint() {
    NavMeshHit hit;
    while (!NavMesh::SamplePosition({Random::Range(-29.0f, 29.0f), 0, Random::Range(-29.0f, 29.0f)}, hit, 1)) {
    }
    return hit.position;
}

// Scene load cost of the town's mesh.
void BM_BuildTownNavMesh(benchmark::State& state) {
    const NavGeometry town = Town();
    for (auto _ : state) benchmark::DoNotOptimize(NavMeshBuilder::Build(town.vertices, town.triangles, {}));
}
BENCHMARK(BM_BuildTownNavMesh)->Unit(benchmark::kMillisecond);

// One frame of 50 agents walking between random street points; target ≤ 200 µs.
void BM_StepFiftyAgents(benchmark::State& state) {
    Engine engine;
    NavSystem nav(engine);
    const NavGeometry town = Town();
    nav.SetNavMesh(NavMeshBuilder::Build(town.vertices, town.triangles, {}));
    Random::Seed(5);
    Scene& scene = engine.scenes().CreateEmptyScene("Town");
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        SceneObject& walker = scene.CreateObject("Walker");
        walker.transform().SetPosition(RandomStreetPoint());
        agents.push_back(&walker.AddComponent<NavMeshAgent>());
    }
    engine.Frame(1 / 60.0f);
    for (NavMeshAgent* agent : agents) agent->SetDestination(RandomStreetPoint());
    // Past the first path searches, into steady walking.
    for (int i = 0; i < 30; ++i) nav.Step(FramePhase::Tweens);

    for (auto _ : state) {
        for (NavMeshAgent* agent : agents)
            if (!agent->hasPath()) agent->SetDestination(RandomStreetPoint());
        nav.Step(FramePhase::Tweens);
    }
}
BENCHMARK(BM_StepFiftyAgents)->Unit(benchmark::kMicrosecond);

// One frame of people walking fixed patrol legs, as the street's walkers do: each turns back at
// the end of its leg. They only push each other apart, like the street's; target for 192 ≤ 220 µs.
void BM_PatrollingWalkers(benchmark::State& state) {
    Engine engine;
    NavSystem nav(engine);
    const NavGeometry town = Town();
    nav.SetNavMesh(NavMeshBuilder::Build(town.vertices, town.triangles, {}));
    Random::Seed(7);
    Scene& scene = engine.scenes().CreateEmptyScene("Town");
    struct Walker {
        NavMeshAgent* agent;
        Vector3 ends[2];
        int next = 1;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& person = scene.CreateObject("Walker");
        const Vector3 start = RandomStreetPoint();
        person.transform().SetPosition(start);
        NavMeshAgent& agent = person.AddComponent<NavMeshAgent>();
        agent.speed = 1.4f, agent.acceleration = 6, agent.radius = 0.35f, agent.height = 1.8f;
        agent.stoppingDistance = 0.2f, agent.autoBraking = false;
        agent.obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
        walkers.push_back({&agent, {start, RandomStreetPoint()}});
    }
    engine.Frame(1 / 60.0f);
    const auto step = [&] {
        for (Walker& walker : walkers) {
            NavMeshAgent& agent = *walker.agent;
            if (agent.hasPath() && (agent.pathPending() || agent.remainingDistance() > agent.stoppingDistance + 0.1f))
                continue;
            agent.SetDestination(walker.ends[walker.next]);
            walker.next = 1 - walker.next;
        }
        nav.Step(FramePhase::Tweens);
    };
    for (int i = 0; i < 30; ++i) step();
    for (auto _ : state) step();
}
BENCHMARK(BM_PatrollingWalkers)->Arg(48)->Arg(192)->Unit(benchmark::kMicrosecond);

}  // namespace

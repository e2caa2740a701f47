#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

SceneObject& StaticBox(Scene& scene, const Vector3& position, const Vector3& size) {
    SceneObject& object = scene.CreateObject("Box");
    object.transform().SetPosition(position);
    object.AddComponent<BoxCollider>().size = size;
    return object;
}

// The interaction ray: 3 m against 1,000 colliders spread over a 100 m square; target ≤ 5 µs.
void BM_Raycast3mAmong1000Colliders(benchmark::State& state) {
    Engine engine;
    PhysicsWorld physics;
    Scene& scene = engine.scenes().CreateEmptyScene("Bench");
    for (int i = 0; i < 1000; ++i) {
        const float x = static_cast<float>(i % 32) * 3.2f - 50;
        const float z = static_cast<float>(i / 32) * 3.2f - 50;
        StaticBox(scene, {x, 0.5f + static_cast<float>(i % 3), z}, {0.4f + 0.1f * static_cast<float>(i % 5), 1, 0.6f});
    }
    physics.SyncTransforms();
    std::vector<Ray> rays;
    for (int i = 0; i < 64; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        rays.emplace_back(Vector3(static_cast<float>(i % 8) * 9 - 36, 1.6f, static_cast<float>(i / 8) * 9 - 36),
                          Vector3(std::sin(angle), -0.1f, std::cos(angle)));
    }
    size_t next = 0;
    int hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        hits += Physics::Raycast(rays[next], hit, 3.0f) ? 1 : 0;
        next = (next + 1) % rays.size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast3mAmong1000Colliders);

// A small town: ground, 150 static boxes (houses, walls, bins), 15 pieces of trash with rigid
// bodies, a player with a character controller.
struct Town {
    Engine engine;
    PhysicsWorld physics;
    Scene& scene = engine.scenes().CreateEmptyScene("Town");
    CharacterController* player = nullptr;

    Town() {
        StaticBox(scene, {0, -0.5f, 0}, {120, 1, 120});
        for (int i = 0; i < 149; ++i) {
            const float x = static_cast<float>(i % 13) * 8 - 48;
            const float z = static_cast<float>(i / 13) * 8 - 48;
            StaticBox(scene, {x, 1.5f, z}, {3 + static_cast<float>(i % 3), 3, 4});
        }
        for (int i = 0; i < 15; ++i) {
            SceneObject& trash = scene.CreateObject("Trash");
            trash.transform().SetPosition({static_cast<float>(i) * 0.7f - 5, 0.5f + 0.3f * static_cast<float>(i % 4), 2});
            if (i % 2 == 0)
                trash.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
            else
                trash.AddComponent<SphereCollider>().radius = 0.15f;
            trash.AddComponent<Rigidbody>();
        }
        SceneObject& fpc = scene.CreateObject("FirstPersonController");
        fpc.transform().SetPosition({0, 0.05f, -2});
        player = &fpc.AddComponent<CharacterController>();
        player->radius = 0.35f;
        player->height = 1.8f;
        player->center = {0, 0.9f, 0};
        physics.SyncTransforms();
    }
};

// One fixed step with the trash settled (as it lies while the player walks about); target ≤ 100 µs.
void BM_TownPhysicsStep(benchmark::State& state) {
    Town town;
    for (int i = 0; i < 200; ++i) town.physics.Step(FramePhase::FixedStep);
    for (auto _ : state) town.physics.Step(FramePhase::FixedStep);
}
BENCHMARK(BM_TownPhysicsStep)->Unit(benchmark::kMicrosecond);

// The same while all the trash is in the air and tumbling (dropped, thrown).
void BM_TownPhysicsStepTrashMoving(benchmark::State& state) {
    Town town;
    std::vector<Rigidbody*> trash = town.engine.scenes().FindObjectsOfType<Rigidbody>();
    int step = 0;
    for (auto _ : state) {
        if (step++ % 25 == 0) {
            state.PauseTiming();
            for (Rigidbody* body : trash) body->AddForce({0.5f, 4, 0.3f}, ForceMode::VelocityChange);
            state.ResumeTiming();
        }
        town.physics.Step(FramePhase::FixedStep);
    }
}
BENCHMARK(BM_TownPhysicsStepTrashMoving)->Unit(benchmark::kMicrosecond);

// The player walking along the houses, one Move a frame.
void BM_CharacterMove(benchmark::State& state) {
    Town town;
    int frame = 0;
    for (auto _ : state) {
        const float angle = static_cast<float>(frame++) * 0.01f;
        town.player->Move({std::sin(angle) * 0.08f, -0.03f, std::cos(angle) * 0.08f});
    }
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

// A headless frame of a street with N static props (a box collider each) and nothing moving;
// the BigO line is the frame cost per extra static prop, target ≤ 0.02 µs.
void BM_FrameWithStaticProps(benchmark::State& state) {
    Engine engine;
    PhysicsWorld physics;
    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    const int props = static_cast<int>(state.range(0));
    for (int i = 0; i < props; ++i) {
        const float x = static_cast<float>(i % 100) * 2 - 100;
        const float z = static_cast<float>(i / 100) * 2 - 100;
        StaticBox(scene, {x, 0.5f, z}, {0.8f, 1, 0.8f});
    }
    engine.RunFrames(10);
    for (auto _ : state) engine.Frame(Engine::kHeadlessFrameTime);
    state.SetComplexityN(props);
}
BENCHMARK(BM_FrameWithStaticProps)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// A street that has been playing (every prop started, updating and colliding) is replaced by
// the next scene; target linear.
class Swaying final : public Component {
public:
    float angle = 0;
    void Update() override { angle += 0.01f; }
};

void BM_UnloadRunningStreet(benchmark::State& state) {
    Engine engine;
    PhysicsWorld physics;
    for (auto _ : state) {
        state.PauseTiming();
        Scene& scene = engine.scenes().CreateEmptyScene("Street");
        for (int i = 0; i < state.range(0); ++i) {
            SceneObject& prop = StaticBox(scene, {static_cast<float>(i % 100) * 2, 0.5f, static_cast<float>(i / 100) * 2},
                                          {0.8f, 1, 0.8f});
            prop.AddComponent<Swaying>();
        }
        engine.Frame(Engine::kHeadlessFrameTime);
        state.ResumeTiming();
        engine.scenes().CreateEmptyScene("Next");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnloadRunningStreet)->Arg(2000)->Arg(8000)->Arg(32000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

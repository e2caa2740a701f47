#pragma once
// A 20 x 20 m ground with a wall across the middle (x in [-0.5, 0.5], z in [-4, 4], 2 m high),
// so walking from x = -5 to x = 5 along z = 0 means going around one of its ends.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace navtest {

inline engine::NavGeometry GroundWithWall() {
    engine::NavGeometry geometry;
    geometry.AddBox({0, -0.1f, 0}, {20, 0.2f, 20});
    geometry.AddBox({0, 1, 0}, {1, 2, 8});
    return geometry;
}

inline std::shared_ptr<const engine::NavMeshData> GroundWithWallMesh() {
    // Built once: every test reads it, none changes it.
    static const auto mesh = [] {
        const engine::NavGeometry geometry = GroundWithWall();
        return engine::NavMeshBuilder::Build(geometry.vertices, geometry.triangles, {});
    }();
    return mesh;
}

class NavFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GroundWithWallMesh());
        nav.SetNavMesh(GroundWithWallMesh());
    }

    engine::NavMeshAgent& MakeAgent(const std::string& name, const engine::Vector3& at) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        return object.AddComponent<engine::NavMeshAgent>();
    }

    // Frames until the agent has arrived (or the limit), checking `each` after every frame.
    template <typename Check>
    int WalkUntilArrived(engine::NavMeshAgent& agent, int maxFrames, Check each) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine.Frame(engine::Engine::kHeadlessFrameTime);
            each();
            if (!agent.pathPending() && !agent.hasPath()) return frame;
        }
        return -1;
    }

    engine::Engine engine;
    engine::NavSystem nav{engine};
    engine::Scene& scene = engine.scenes().CreateEmptyScene("Nav");
};

}  // namespace navtest

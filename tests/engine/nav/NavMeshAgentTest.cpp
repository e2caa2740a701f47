#include "NavFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using navtest::NavFixture;

namespace {

bool InsideWall(const Vector3& p) { return std::abs(p.x) < 0.5f && std::abs(p.z) < 4; }

}  // namespace

TEST_F(NavFixture, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
    for (float stopping : {0.0f, 0.75f}) {
        NavMeshAgent& agent = MakeAgent("Walker", {-5, 0, 0});
        agent.stoppingDistance = stopping;
        const Vector3 goal(5, 0, 0);
        ASSERT_TRUE(agent.SetDestination(goal));
        EXPECT_TRUE(agent.pathPending());
        EXPECT_TRUE(std::isinf(agent.remainingDistance()));

        bool faced = false;
        const int frames = WalkUntilArrived(agent, 20 * 60, [&] {
            const Vector3 at = agent.transform().position();
            EXPECT_FALSE(InsideWall(at)) << at.x << "," << at.z;
            const Vector3 velocity = agent.velocity();
            if (glm::length(velocity) > 2)
                faced |= glm::dot(agent.transform().forward(), glm::normalize(velocity)) > 0.95f;
        });
        ASSERT_GT(frames, 0) << "never arrived, stopping distance " << stopping;
        EXPECT_LE(agent.remainingDistance(), stopping);
        EXPECT_NEAR(glm::distance(agent.transform().position(), goal), stopping, 0.1f);
        EXPECT_EQ(agent.velocity(), Vector3(0, 0, 0));
        EXPECT_TRUE(faced) << "never turned toward where it walked";
        Destroy(agent.object());
        engine.Frame(Engine::kHeadlessFrameTime);
    }
}

TEST_F(NavFixture, ResetPathStopsTheAgentWhereItIs) {
    NavMeshAgent& agent = MakeAgent("Walker", {-5, 0, 6});
    ASSERT_TRUE(agent.SetDestination({5, 0, 6}));
    engine.RunFrames(60);
    ASSERT_GT(glm::length(agent.velocity()), 1);

    agent.ResetPath();
    const Vector3 stoppedAt = agent.transform().position();
    engine.RunFrames(30);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0);
    EXPECT_LT(glm::distance(agent.transform().position(), stoppedAt), 0.01f);
}

TEST_F(NavFixture, DisabledAgentLeavesItsObjectAlone) {
    NavMeshAgent& agent = MakeAgent("Walker", {-5, 0, 6});
    ASSERT_TRUE(agent.SetDestination({5, 0, 6}));
    engine.RunFrames(30);
    agent.SetEnabled(false);
    agent.transform().SetPosition({2, 3, 4});
    engine.RunFrames(30);
    EXPECT_EQ(agent.transform().position(), Vector3(2, 3, 4));
    EXPECT_FALSE(agent.hasPath());

    LogCapture capture;
    EXPECT_FALSE(agent.SetDestination({5, 0, 6}));
    EXPECT_FALSE(agent.SetDestination({5, 0, 6}));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);

    // Enabled again, it starts from where it was put: back on the mesh below that point.
    agent.SetEnabled(true);
    agent.transform().SetPosition({2, 0, 4});
    ASSERT_TRUE(agent.SetDestination({2, 0, 8}));
    ASSERT_GT(WalkUntilArrived(agent, 10 * 60, [] {}), 0);
    EXPECT_NEAR(agent.transform().position().z, 8, 0.1f);
}

TEST_F(NavFixture, WarpAndOutsideMovesPlaceTheAgentAnew) {
    NavMeshAgent& agent = MakeAgent("Walker", {-5, 0, 6});
    engine.RunFrames(2);
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.Warp({6, 0.3f, -6}));
    EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(6, 0, -6)), 0, 0.02f);
    EXPECT_FALSE(agent.Warp({60, 0, 60}));

    // Game code teleports the object mid-walk: the walk goes on from there.
    ASSERT_TRUE(agent.SetDestination({6, 0, 6}));
    engine.RunFrames(30);
    agent.transform().SetPosition({-6, 0, 6});
    ASSERT_GT(WalkUntilArrived(agent, 10 * 60, [] {}), 0);
    EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(6, 0, 6)), 0, 0.1f);
}

TEST_F(NavFixture, CrossingAgentsKeepApart) {
    NavMeshAgent& east = MakeAgent("East", {-5, 0, 7});
    NavMeshAgent& west = MakeAgent("West", {5, 0, 7});
    ASSERT_TRUE(east.SetDestination({5, 0, 7}));
    ASSERT_TRUE(west.SetDestination({-5, 0, 7}));
    const float apart = east.radius + west.radius;
    float closest = 1e9f;
    for (int frame = 0; frame < 15 * 60 && (east.hasPath() || west.hasPath()); ++frame) {
        engine.Frame(Engine::kHeadlessFrameTime);
        closest = std::min(closest, glm::distance(east.transform().position(), west.transform().position()));
    }
    EXPECT_FALSE(east.hasPath() || west.hasPath()) << "they did not get past each other";
    EXPECT_GE(closest, 0.9f * apart);
    EXPECT_NEAR(east.transform().position().x, 5, 0.1f);
    EXPECT_NEAR(west.transform().position().x, -5, 0.1f);
}

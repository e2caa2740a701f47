/*
 * Walks agents over a navigation mesh frame by frame and checks their position, velocity, path
 * state and remaining distance. Most cases share the fixture's engine, NavSystem and walled
 * ground: they make an agent, set a destination and run frames, since a path is still pending when
 * SetDestination returns. The zigzag case builds its own ground and engine, because it needs far
 * more corners than one wall gives.
 */
#include "NavFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using navtest::NavFixture;

namespace {

// Looks at the agent's centre only and ignores height. The comparisons are strict, so a point
// exactly on a face (x = 0.5) counts as outside.
bool InsideWall(const Vector3& p) { return std::abs(p.x) < 0.5f && std::abs(p.z) < 4; }

}  // namespace

TEST_F(NavFixture, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
    for (float stopping : {0.0f, 0.75f}) {
        NavMeshAgent& agent = MakeAgent("Walker", {-5, 0, 0});
        agent.stoppingDistance = stopping;
        const Vector3 goal(5, 0, 0);
        ASSERT_TRUE(agent.SetDestination(goal));
        EXPECT_TRUE(agent.pathPending());
        // No path has been worked out yet, so the distance is infinite; a 0 here would read as
        // having arrived.
        EXPECT_TRUE(std::isinf(agent.remainingDistance()));

        bool faced = false;
        const int frames = WalkUntilArrived(agent, 20 * 60, [&] {
            const Vector3 at = agent.transform().position();
            EXPECT_FALSE(InsideWall(at)) << at.x << "," << at.z;
            const Vector3 velocity = agent.velocity();
            // Slow frames are skipped, which also keeps normalize away from a zero vector. A dot
            // product of 0.95 is about 18 degrees off, and one such frame is enough for the whole
            // walk.
            if (glm::length(velocity) > 2)
                faced |= glm::dot(agent.transform().forward(), glm::normalize(velocity)) > 0.95f;
        });
        // The walk returns -1 when the frame limit runs out, so this fails for an agent that got
        // stuck.
        ASSERT_GT(frames, 0) << "never arrived, stopping distance " << stopping;
        EXPECT_LE(agent.remainingDistance(), stopping);
        EXPECT_NEAR(glm::distance(agent.transform().position(), goal), stopping, 0.1f);
        EXPECT_EQ(agent.velocity(), Vector3(0, 0, 0));
        EXPECT_TRUE(faced) << "never turned toward where it walked";
        // The second pass sends a new walker from the same start to the same goal, so this one is
        // destroyed and a frame run first.
        Destroy(agent.object());
        engine.Frame(Engine::kHeadlessFrameTime);
    }
}

TEST_F(NavFixture, ResetPathStopsTheAgentWhereItIs) {
    // At z = 6 the way to x = 5 passes the wall's end at z = 4, so the agent can walk nearly
    // straight.
    NavMeshAgent& agent = MakeAgent("Walker", {-5, 0, 6});
    ASSERT_TRUE(agent.SetDestination({5, 0, 6}));
    engine.RunFrames(60);
    // Proves the agent was moving, or standing still after ResetPath would show nothing.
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
    // Compared exactly: y = 3 is off the mesh, so a disabled agent that still steered or snapped
    // its object would show here.
    EXPECT_EQ(agent.transform().position(), Vector3(2, 3, 4));
    EXPECT_FALSE(agent.hasPath());

    LogCapture capture;
    EXPECT_FALSE(agent.SetDestination({5, 0, 6}));
    EXPECT_FALSE(agent.SetDestination({5, 0, 6}));
    // Two refused calls give one warning, so game code that retries does not fill the log.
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
    // The 0.3 m of height is dropped: Warp puts the agent on the mesh, not at the point as given.
    EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(6, 0, -6)), 0, 0.02f);
    EXPECT_FALSE(agent.Warp({60, 0, 60}));

    // Game code teleports the object mid-walk: the walk goes on from there.
    ASSERT_TRUE(agent.SetDestination({6, 0, 6}));
    engine.RunFrames(30);
    // The destination is not set again, so arriving 12 m away shows that the old goal outlived the
    // move.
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
    // Relies on hasPath() being true as soon as SetDestination succeeds. Were it false while the
    // path is pending, no frame would run and the checks on x below would fail.
    for (int frame = 0; frame < 15 * 60 && (east.hasPath() || west.hasPath()); ++frame) {
        engine.Frame(Engine::kHeadlessFrameTime);
        closest = std::min(closest, glm::distance(east.transform().position(), west.transform().position()));
    }
    EXPECT_FALSE(east.hasPath() || west.hasPath()) << "they did not get past each other";
    // They meet head-on along z = 7; a tenth of the summed radii is allowed as overlap.
    EXPECT_GE(closest, 0.9f * apart);
    EXPECT_NEAR(east.transform().position().x, 5, 0.1f);
    EXPECT_NEAR(west.transform().position().x, -5, 0.1f);
}

// Walls from alternate sides make a path of many corners, more than the crowd steers by: what
// is left of it must shrink as the agent walks it, corner after corner, never jumping.
TEST(NavMeshAgentZigzag, RemainingDistanceFollowsAPathOfManyCorners) {
    NavGeometry geometry;
    geometry.AddBox({0, -0.1f, 0}, {32, 0.2f, 24});
    // The walls stand at x = -8, -4, 0, 4 and 8. Even ones cover z from -12 to 6 and odd ones from
    // -6 to 12, so on ground reaching 12 either way the 6 m gaps alternate.
    for (int wall = 0; wall < 5; ++wall)
        geometry.AddBox({-8.0f + 4 * wall, 1, wall % 2 ? 3.0f : -3.0f}, {0.6f, 2, 18});
    Engine engine;
    NavSystem nav(engine);
    nav.SetNavMesh(NavMeshBuilder::Build(geometry.vertices, geometry.triangles, {}));
    SceneObject& walker = engine.scenes().CreateEmptyScene("Zigzag").CreateObject("Walker");
    walker.transform().SetPosition({-13, 0, 0});
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent.SetDestination({13, 0, 0}));
    while (agent.pathPending()) engine.Frame(Engine::kHeadlessFrameTime);

    const float whole = agent.remainingDistance();
    // Between gaps the path goes 12 m across and 4 m along, about 12.6 m, four times. With some
    // 7.8 m at either end that is about 66 m, against a bound of 62.
    EXPECT_GT(whole, 26 + 4 * 9.0f) << "the path does not wind between the walls";
    // Frame by frame it shrinks by about the step taken, never jumping as a corner is passed.
    float left = whole;
    Vector3 last = walker.transform().position();
    for (int frame = 0; frame < 60 * 60 && agent.hasPath(); ++frame) {
        engine.Frame(Engine::kHeadlessFrameTime);
        const float step = glm::distance(last, walker.transform().position());
        last = walker.transform().position();
        // The frame that ends the path has no length left to compare with the step.
        if (!agent.hasPath()) break;
        const float now = agent.remainingDistance();
        ASSERT_NEAR(left - now, step, 0.05f) << now << " m left";
        left = now;
    }
    EXPECT_FALSE(agent.hasPath()) << "never arrived";
    EXPECT_LT(glm::distance(walker.transform().position(), Vector3(13, 0, 0)), 0.2f);
}

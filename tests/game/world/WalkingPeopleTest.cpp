// People and cars of the street: a walker saved mid-talk stands on after a restart and walks on
// when the talk ends, a wanderer with nowhere to go stays put, and cars keep to the road.
#include "tests/game/world/PeopleFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "game/core/GameSaveManager.h"
#include "game/world/PatrollingNPC.h"
#include "game/world/RoamingNPC.h"
#include "game/world/TrafficCar.h"

#include <algorithm>

using namespace engine;

namespace game {
namespace {

using WalkingPeopleTest = test::PeopleFixture;

TEST_F(WalkingPeopleTest, AWalkerSavedIdleStandsAfterARestartAndWalksOnWhenResumed) {
    const Vector3 resume{-20, 0.15f, -5.5f};
    GameSaveManager::Save("NPCState_Walker0", PatrollingNPC::NPCSaveData{true, resume, false, false});
    Play();
    SceneObject& walker = *Find("People/Walker0");
    auto& patrol = *walker.GetComponent<PatrollingNPC>();
    const Vector3 standing = walker.transform().position();
    Seconds(2);
    EXPECT_TRUE(patrol.IsIdle());
    EXPECT_FALSE(walker.GetComponent<Collider>()->enabled());
    EXPECT_LT(Distance(walker.transform().position(), standing), 0.05f);

    patrol.ResumePatrol();
    Seconds(2);
    EXPECT_FALSE(patrol.IsIdle());
    EXPECT_TRUE(walker.GetComponent<Collider>()->enabled());
    EXPECT_GT(walker.transform().position().x - standing.x, 1.0f);  // on its way to the stored point
    const auto saved = GameSaveManager::Load("NPCState_Walker0", PatrollingNPC::NPCSaveData{});
    EXPECT_FALSE(saved.isIdle);
    EXPECT_FALSE(saved.resumeGoingToB);
    EXPECT_TRUE(saved.colliderEnabled);
}

TEST_F(WalkingPeopleTest, AFirstStartWalksTowardsPointBSwingingItsLegs) {
    Play();
    SceneObject& walker = *Find("People/Walker1");
    ModelRenderer& body = *walker.GetComponent<ModelRenderer>();
    ASSERT_TRUE(body.model);
    const auto& nodes = body.model->nodes;
    const auto thigh = size_t(std::find_if(nodes.begin(), nodes.end(), [](auto& n) { return n.name == "ThighL"; }) -
                              nodes.begin());
    ASSERT_LT(thigh, nodes.size());
    const float startX = walker.transform().position().x;
    Seconds(1.5f);
    EXPECT_GT(walker.transform().position().x - startX, 0.8f);  // B lies east of A
    EXPECT_FALSE(walker.GetComponent<PatrollingNPC>()->GoingToB());  // the next leg goes back to A
    EXPECT_EQ(body.CurrentClip(), body.model->FindClip("Walk"));
    const glm::mat4 stride = body.Pose().nodeToModel()[thigh];
    Seconds(0.25f);
    EXPECT_NE(body.Pose().nodeToModel()[thigh], stride);
}

// The loop turns round at each end of the road tighter than a car's circle at cruising speed: a
// car slows for the bends and keeps to the tarmac, so it never parks across the pavement.
TEST_F(WalkingPeopleTest, CarsKeepToTheRoadRoundBothEndsOfTheirLoop) {
    Play();
    Find("FirstPersonController")->transform().SetPosition({0, 0.15f, -6.5f});
    std::vector<TrafficCar*> cars;
    for (Transform* car : Find("Traffic")->transform().Children()) cars.push_back(car->object().GetComponent<TrafficCar>());
    ASSERT_FALSE(cars.empty());
    float widest = 0, east = -100, west = 100;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frames(1);
        for (TrafficCar* car : cars) {
            const Vector3 at = car->transform().position();
            widest = std::max(widest, std::abs(at.z) + car->halfWidth);
            east = std::max(east, at.x);
            west = std::min(west, at.x);
        }
    }
    EXPECT_LE(widest, 4.0f);  // the kerbs
    EXPECT_GT(east, 36.0f);   // both turns were driven
    EXPECT_LT(west, -54.0f);
}

// The stroller the street spawns wanders round its spawn point on the pavement, not round the
// middle of the road where its template stands.
TEST_F(WalkingPeopleTest, TheSpawnedStrollerRoamsRoundItsSpawnPoint) {
    Play();
    const Vector3 spawn = Find("People/SpawnPoint0")->transform().position();
    const RoamingNPC* stroller = nullptr;
    for (const RoamingNPC* roamer : engine.scenes().FindObjectsOfType<RoamingNPC>())
        if (roamer->object().name.ends_with("(Clone)")) stroller = roamer;
    ASSERT_NE(stroller, nullptr);
    EXPECT_LT(Distance(stroller->StartPos(), spawn), 0.01f);
    float farthest = 0;
    for (int second = 0; second < 30; ++second) {
        Seconds(1);
        farthest = std::max(farthest, Distance(stroller->transform().position(), spawn));
    }
    EXPECT_LE(farthest, stroller->roamRadius + 2);
}

TEST(RoamingNPCAlone, WithNoWalkablePointNearItStaysWhereItStarted) {
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Nowhere");
    SceneObject& person = scene.CreateObject("Lost");
    person.transform().SetPosition({100, 0, 100});
    auto& roamer = person.AddComponent<RoamingNPC>();
    EXPECT_EQ(roamer.ChooseTarget(), Vector3(100, 0, 100));
}

TEST(PatrollingNPCAlone, APatrolWithAnEndMissingSaysWhichNPCAndStands) {
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    PrefStore::Scope storeInstalled(*store);
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    SceneObject& person = scene.CreateObject("Halfway");
    auto& patrol = person.AddComponent<PatrollingNPC>();
    patrol.pointA = &scene.CreateObject("A").transform();
    LogCapture capture;
    engine.Frame(1 / 60.0f);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "PatrollingNPC 'Halfway'"));
    patrol.EnterIdle(nullptr, false);
    patrol.ResumePatrol();
    EXPECT_FALSE(patrol.IsIdle());
}

}  // namespace
}  // namespace game

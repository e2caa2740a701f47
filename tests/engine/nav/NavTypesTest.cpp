/*
 * Loads a scene from JSON text and checks that the settings of a NavMeshAgent entry reach the
 * component. No NavSystem exists here, so only the data is tested, not walking.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(NavTypes, SceneDataSetsTheAgent) {
    // Comes before loading, so that the loader can find a component by its type name.
    RegisterEngineTypes();
    Engine engine;
    LogCapture capture;
    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    // Loading happens between BeginConstruction and EndConstruction, and the agent is read only
    // after both.
    scene.BeginConstruction();
    ASSERT_TRUE(SceneLoader::LoadSceneText(R"({ "objects": [ { "name": "Owner", "components": [
        { "type": "NavMeshAgent", "speed": 2, "angularSpeed": 240, "acceleration": 12, "stoppingDistance": 0.5,
          "autoBraking": false, "radius": 0.3, "height": 1.8, "enabled": false } ] } ] })",
                                           "Street.json", scene));
    scene.EndConstruction();
    // Catches problems the loader would log while still returning true.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);

    const NavMeshAgent& agent = *scene.Find("Owner")->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent.speed, 2);
    EXPECT_FLOAT_EQ(agent.angularSpeed, 240);
    EXPECT_FLOAT_EQ(agent.acceleration, 12);
    EXPECT_FLOAT_EQ(agent.stoppingDistance, 0.5f);
    EXPECT_FALSE(agent.autoBraking);
    EXPECT_FLOAT_EQ(agent.radius, 0.3f);
    EXPECT_FLOAT_EQ(agent.height, 1.8f);
    EXPECT_FALSE(agent.enabled());
}

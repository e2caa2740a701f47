/*
 * Plays one burst through its whole life and checks its flight, its fade and the removal of its
 * object. Zero spread and equal speed limits make all particles move alike, so one formula fits
 * each of them.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ParticleSystem, BurstFliesUnderGravityFadesAndIsGone) {
    Engine engine;
    Random::Seed(3);
    Scene& scene = engine.scenes().CreateEmptyScene("Sparks");
    SceneObject& spark = scene.CreateObject("Spark");
    spark.transform().SetPosition({1, 2, 3});
    ParticleSystem& burst = spark.AddComponent<ParticleSystem>();
    burst.burstCount = 12;
    burst.spreadAngle = 0;
    burst.minStartSpeed = burst.maxStartSpeed = 5;
    burst.lifetime = 0.5f;
    burst.destroyWhenDone = true;
    const Ref<SceneObject> alive(spark);

    engine.Frame(Engine::kHeadlessFrameTime);  // plays on its first frame
    ASSERT_EQ(burst.particles().size(), 12u);
    engine.RunFrames(15);  // 0.25 s: 5 * 0.25 - 9.81 * 0.25² / 2 up
    // At 0.25 s of a 0.5 s lifetime, alpha has fallen to half. Height changes by about 0.04 per
    // frame here, so the tolerance covers one frame of difference.
    for (const Particle& particle : burst.particles()) {
        EXPECT_NEAR(particle.position.y, 2 + 1.25f - 0.3066f, 0.05f);
        EXPECT_NEAR(particle.position.x, 1, 1e-4f);
        EXPECT_NEAR(particle.color.a, 0.5f, 0.05f);
    }

    engine.RunFrames(13);  // 0.47 s: still flying
    EXPECT_EQ(burst.particles().size(), 12u);
    engine.RunFrames(3);
    EXPECT_FALSE(alive) << "removed once its last particle was gone";
}

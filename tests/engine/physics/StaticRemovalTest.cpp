#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"

#include <string>
#include <vector>

namespace physics_test {
namespace {

// Props leave the broadphase without its bounds being refitted, which are rebuilt tight at a
// later step once many went: a street that lost most of its props answers rays exactly, before
// that step and after it.
TEST_F(PhysicsFixture, AStreetThatLostMostOfItsPropsIsHitOnlyWhereSomeAreLeft) {
    std::vector<SceneObject*> props;
    for (int i = 0; i < 900; ++i)
        props.push_back(&Box("Prop" + std::to_string(i), {static_cast<float>(i % 30) * 2, 0.5f, static_cast<float>(i / 30) * 2}));
    Steps(3);
    for (int i = 0; i < 900; ++i)
        if (i % 100 != 7) engine.DestroyNow(*props[i]);
    for (int step = 0; step < 2; ++step) {
        for (int i = 0; i < 900; ++i) {
            RaycastHit hit;
            const Vector3 above(static_cast<float>(i % 30) * 2, 5, static_cast<float>(i / 30) * 2);
            const bool found = Physics::Raycast(Ray(above, {0, -1, 0}), hit, 10, LayerMask::kEverything);
            ASSERT_EQ(found, i % 100 == 7) << "prop " << i << ", step " << step;
            if (found) {
                EXPECT_EQ(hit.object().name, "Prop" + std::to_string(i));
            }
        }
        Steps(1);
    }
}

}  // namespace
}  // namespace physics_test

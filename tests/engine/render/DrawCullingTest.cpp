/*
 * Checks which spheres DrawCulling keeps, given by centre and radius, on both sides of its two
 * limits, fog depth and apparent size, then with both limits switched off.
 */
#include "engine/render/DrawCulling.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(DrawCulling, DropsWhatTheFogHidesAndWhatIsTooSmallToSee) {
    // Camera at the origin looking down +Z, full fog at 100 m, parts under 1/200 of their distance dropped.
    const DrawCulling culling({0, 0, 0}, {0, 0, 1}, 100, 0.005f);
    // Fog is judged at the sphere's near side: 100.5 - 1 = 99.5 is kept, 102 - 1 = 101 is not.
    // Size is radius over distance: 0.06 / 10 = 0.006 passes the 0.005 limit, 0.06 / 20 = 0.003
    // fails it.
    struct Case { Vector3 centre; float radius; bool kept; const char* what; };
    for (const Case& c : {
             Case{{0, 0, 50}, 1, true, "a bench well inside the fog"},
             Case{{0, 0, 100.5f}, 1, true, "its near side still in the fog's reach"},
             Case{{0, 0, 102}, 1, false, "wholly past the fog's end"},
             Case{{60, 0, 90}, 1, true, "sideways: fog goes by depth, not by distance"},
             Case{{0, 0, 150}, 80, true, "a building far off reaching back into view"},
             Case{{0, 0, 10}, 0.06f, true, "a bottle near by"},
             Case{{0, 0, 20}, 0.06f, false, "the same bottle far off"},
             Case{{0, 0, -10}, 0.06f, true, "behind the camera: sized, the frustum decides the rest"},
             Case{{0, 0, 0}, 0, true, "at the eye"},
         })
        EXPECT_EQ(culling.Keeps(c.centre, c.radius), c.kept) << c.what;
}

TEST(DrawCulling, WithoutFogOrSizeLimitKeepsEverything) {
    const DrawCulling culling({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), 0);
    EXPECT_TRUE(culling.Keeps({0, 0, 1e6f}, 0.01f));
    // Zero size against a zero limit is a tie, and a tie must keep the part.
    EXPECT_TRUE(culling.Keeps({0, 0, 5}, 0));
}

/*
 * Compares ApplyEase with a table of reference values for each curve and checks the conversion
 * between Ease values and their names. Both tests rely on kEaseNames: its size tells how many
 * curves the table must hold, and its order has to match the numbering of the enum. Interior
 * points are compared within a small tolerance, the two ends exactly.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

// Reference values of the standard formulas at t = 0, 0.25, 0.5, 0.75 and 1, computed apart from
// the engine (Back overshoot 1.70158, Elastic period 1/3 in and out, 1/4.5 for InOut).
TEST(Ease, EveryCurveMatchesTheStandardFormulas) {
    // values[i] belongs to t = i * 0.25. For OutQuad at 0.25 that is 1 - 0.75 * 0.75 = 0.4375, the
    // mirror of InQuad at 0.75.
    struct Case { Ease ease; std::array<float, 5> values; };
    const Case cases[] = {
        {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {Ease::InSine, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
        {Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
        {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
        {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
        {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
        {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
        {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
        {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
        {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
        {Ease::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
        {Ease::OutQuart, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
        {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
        {Ease::InQuint, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
        {Ease::OutQuint, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
        {Ease::InOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Ease::InExpo, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
        {Ease::OutExpo, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
        {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Ease::InCirc, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
        {Ease::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
        {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
        {Ease::InBack, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
        {Ease::OutBack, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
        {Ease::InOutBack, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
        {Ease::InElastic, {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
        {Ease::OutElastic, {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
        {Ease::InOutElastic, {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
        {Ease::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
        {Ease::OutBounce, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
        {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    };
    // A curve added to the names without a row here fails at this point. Only the counts are
    // compared, so a row entered twice in place of another would get through.
    ASSERT_EQ(std::size(cases), kEaseNames.size());
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(ApplyEase(c.ease, i * 0.25f), c.values[i], 2e-6f) << EaseName(c.ease) << " at " << i * 0.25f;
        // The ends are exact, so tweens land on their end values.
        EXPECT_EQ(ApplyEase(c.ease, 0), 0.0f) << EaseName(c.ease);
        // No tolerance here: a curve that ends at 0.999999 would pass the loop above but leave a
        // tween just short of its target.
        EXPECT_EQ(ApplyEase(c.ease, 1), 1.0f) << EaseName(c.ease);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (size_t i = 0; i < kEaseNames.size(); ++i) {
        // Holds only while the enum counts up from 0 without gaps, in the order of kEaseNames.
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease) << kEaseNames[i];
    }
    EXPECT_EQ(ParseEase("InOutSine"), Ease::InOutSine);
    // Matching is case-sensitive, and an unknown or empty name gives nullopt instead of falling
    // back to some curve.
    EXPECT_EQ(ParseEase("inoutsine"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace

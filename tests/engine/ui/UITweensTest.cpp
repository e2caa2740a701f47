/*
 * Runs anchored-position, fade, colour and slider tweens side by side on one panel and checks them
 * midway and past their end, then counts what a kill by Transform stops. Time passes as whole
 * engine frames, with the tween system attached to the same engine.
 */
#include "UIFixture.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"

using namespace engine;
using namespace engine::testing;

namespace {

class UITweensTest : public UIFixture {
protected:
    // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 15 frames and 0.3 s
    // gives 18.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    TweenSystem tweens{engine};
};

TEST_F(UITweensTest, ShortcutsDriveTheirElementsAndDieWithTheirTargets) {
    SceneObject& panel = Element("Panel", {0, 0}, {100, 100});
    UIRect& rect = *panel.GetComponent<UIRect>();
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Image& image = *panel.GetComponent<Image>();
    Slider& slider = panel.AddComponent<Slider>();
    slider.maxValue = 100;
    int changes = 0;
    slider.onValueChanged.AddListener([&](float) { ++changes; });

    Tweens::MoveAnchored(rect, {0, 800}, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0, 0.5f);
    Tweens::ColorTo(image, {1, 0, 0, 1}, 0.5f);
    Tweens::Value(slider, 40, 0.5f);
    RunSeconds(0.25f);
    ExpectNear(rect.ScreenPosition(), Screen({0, 400}), 1);
    // 15 + 18 = 33 frames, past the 30 of a half-second tween, so the end values must hold
    // exactly.
    RunSeconds(0.3f);
    ExpectNear(rect.anchoredPosition, {0, 800});
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(slider.value(), 40);
    EXPECT_GT(changes, 10);

    // Pose tweens target the element's Transform.
    Tweens::Scale(rect, 0, 0.5f);
    Tweens::MoveAnchored(rect, {0, 0}, 0.5f);
    // The first four tweens have ended, so only the scale and the second move are counted.
    EXPECT_EQ(Tweens::Kill(panel.transform()), 2);
}

}  // namespace

#include "UIFixture.h"

#include "../data/TempDir.h"
#include "engine/core/Log.h"
#include "engine/ui/UIGeometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <fstream>

using namespace engine;
using namespace engine::testing;

namespace {

class UILayoutTest : public UIFixture {};

TEST_F(UILayoutTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    // A 100x100 element pinned 10 units inside the top-right corner.
    SceneObject& corner = Element("Corner", {-10, -10}, {100, 100});
    UIRect& rect = *corner.GetComponent<UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};

    struct Case { Vector2 screen; float match; float scale; };
    for (auto [screen, match, scale] : {Case{{1920, 1080}, 1, 1}, {{1280, 720}, 1, 2 / 3.0f},
                                        {{2340, 1080}, 1, 1}, {{2340, 1080}, 0, 2340 / 1920.0f},
                                        {{3840, 1080}, 0.5f, std::sqrt(2.0f)}}) {
        InputFeed::SetScreenSize(screen);
        canvas.matchWidthOrHeight = match;
        const auto corners = rect.GetScreenCorners();
        EXPECT_NEAR(canvas.scaleFactor(), scale, 1e-4f) << screen.x << " match " << match;
        ExpectNear(corners[2], screen - Vector2(10, 10) * scale);
        ExpectNear(corners[0], screen - Vector2(110, 110) * scale);
        ExpectNear(canvas.rect().size(), screen / scale, 0.01f);
    }
}

TEST_F(UILayoutTest, ShorterSideKeepsTheReferenceShortSideInBothOrientations) {
    canvas.screenMatchMode = Canvas::ScreenMatchMode::ShorterSide;
    struct Case { Vector2 screen; float scale; Vector2 canvasSize; };
    for (auto [screen, scale, size] : {Case{{1280, 720}, 2 / 3.0f, {1920, 1080}}, {{720, 1280}, 2 / 3.0f, {1080, 1920}},
                                       {{2400, 1080}, 1, {2400, 1080}}, {{1024, 768}, 768 / 1080.0f, {1440, 1080}}}) {
        InputFeed::SetScreenSize(screen);
        EXPECT_NEAR(canvas.scaleFactor(), scale, 1e-4f) << screen.x << "x" << screen.y;
        ExpectNear(canvas.rect().size(), size, 0.01f);
    }
}

TEST_F(UILayoutTest, BadScreenOrReferenceSizeFallsBackToScaleOne) {
    LogCapture capture;
    canvas.referenceResolution = {0, 1080};
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "using scale 1"));
}

TEST_F(UILayoutTest, StretchedAnchorsFollowTheParentAndPivotPlacesTheRect) {
    SceneObject& panel = Element("Panel", {100, 50}, {400, 200});
    SceneObject& bar = Element("Bar", panel.transform(), {0, 0}, {-20, 40});
    UIRect& barRect = *bar.GetComponent<UIRect>();
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};  // stretched along the panel's bottom edge
    barRect.pivot = {0.5f, 0};

    EXPECT_FLOAT_EQ(barRect.rect().width, 380);
    EXPECT_FLOAT_EQ(barRect.rect().height, 40);
    ExpectNear(barRect.ScreenPosition(), Screen({100, -50}));

    panel.GetComponent<UIRect>()->sizeDelta = {600, 200};
    EXPECT_FLOAT_EQ(barRect.rect().width, 580);
    // Scale and rotation come from the Transform, about the pivot.
    bar.transform().SetLocalScale({0.5f, 2, 1});
    const auto corners = barRect.GetScreenCorners();
    ExpectNear(corners[0], Screen({100 - 145, -50}));
    ExpectNear(corners[2], Screen({100 + 145, 30}));
}

TEST_F(UILayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    SceneObject& arrow = Element("Arrow", {0, 100}, {50, 50});
    UIRect& rect = *arrow.GetComponent<UIRect>();
    ExpectNear(rect.ScreenPosition(), Screen({0, 100}));

    // What a tween of the local position does: the element follows and the layout keeps it there.
    Vector3 local = arrow.transform().localPosition();
    arrow.transform().SetLocalPosition(local + Vector3(0, 30, 0));
    ExpectNear(rect.ScreenPosition(), Screen({0, 130}));
    ExpectNear(rect.anchoredPosition, {0, 130});

    // A change of the anchored position itself wins.
    rect.anchoredPosition = {5, 5};
    ExpectNear(rect.ScreenPosition(), Screen({5, 5}));

    // Reparenting that keeps the world pose keeps the element where it is on screen (world poses
    // are as of the last layout: each frame's input step, or a query like this one).
    SceneObject& slot = Element("Slot", {-300, -200}, {80, 80}, false);
    slot.GetComponent<UIRect>()->UpdateLayout();
    arrow.transform().SetParent(&slot.transform(), true);
    ExpectNear(rect.ScreenPosition(), Screen({5, 5}));
    ExpectNear(rect.anchoredPosition, {305, 205});
}

TEST_F(UILayoutTest, ScreenPointsRoundTripThroughTheLocalSpaceOfATurnedScaledRect) {
    SceneObject& card = Element("Card", {200, -100}, {300, 120});
    card.transform().SetLocalEulerAngles({0, 0, 30});
    card.transform().SetLocalScale({1.5f, 0.75f, 1});
    InputFeed::SetScreenSize({1280, 720});
    UIRect& rect = *card.GetComponent<UIRect>();

    for (Vector2 local : {Vector2(0, 0), Vector2(-150, -60), Vector2(150, 60), Vector2(37.5f, -12)}) {
        rect.UpdateLayout();
        const Vector2 screen = Vector2(card.transform().TransformPoint({local, 0}));
        Vector2 back;
        ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect, screen, back));
        ExpectNear(back, local, 0.01f);
    }
    // The floating numbers' way: an element's screen point into the canvas's local space.
    Vector2 inCanvas;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(canvas.rect(), rect.ScreenPosition(), inCanvas));
    ExpectNear(inCanvas, {200, -100}, 0.01f);

    // A rectangle popped down to scale zero has no local point.
    card.transform().SetLocalScale({0, 0, 0});
    Vector2 untouched{7, 7};
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(rect, Screen({0, 0}), untouched));
    ExpectNear(untouched, {7, 7});
}

TEST_F(UILayoutTest, SetNativeSizeTakesTheSpritesPixelSize) {
    // Only the header of a PNG is read: its signature and IHDR chunk, 30 x 12 pixels.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0, 30, 0, 0, 0, 12, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    test::TempDir dir;
    std::ofstream(dir / "icon.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    Sprite sprite;
    sprite.file = dir / "icon.png";

    SceneObject& icon = Element("Icon", {0, 0}, {0, 0});
    UIRect& rect = *icon.GetComponent<UIRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    Image& image = *icon.GetComponent<Image>();
    image.sprite = &sprite;
    image.SetNativeSize();
    ExpectNear(rect.size(), {30, 12});

    LogCapture capture;
    image.sprite = nullptr;
    image.SetNativeSize();
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "SetNativeSize needs"));
    ExpectNear(rect.size(), {30, 12});
}

TEST(UIGeometry, WorldToScreenPointThroughAViewProjection) {
    // Looking along +Z from the origin, 90 degrees, square screen (GL clip: camera looks down -Z).
    const glm::mat4 flipZ = glm::scale(glm::mat4(1), Vector3(1, 1, -1));
    const glm::mat4 viewProjection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) * flipZ;
    const Vector2 size{800, 800};
    ExpectNear(WorldToScreenPoint(viewProjection, size, {0, 0, 5}), {400, 400});
    ExpectNear(WorldToScreenPoint(viewProjection, size, {5, 5, 5}), {800, 800});
    ExpectNear(WorldToScreenPoint(viewProjection, size, {-2.5f, 0, 5}), {200, 400});
}

}  // namespace

/*
 * Checks the images and texts that BuildDrawList makes from the scene's UI: their order, colours,
 * corners, fills and slices. A test sets up elements through the fixture, calls Build and reads
 * the items, often changing a component and building again. Corners are in screen pixels, so
 * expected values add the screen centre to canvas offsets.
 */
#include "UIFixture.h"

#include "../data/TempDir.h"
#include "engine/data/Sprite.h"
#include "engine/render/RgbaImage.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIDrawList.h"

using namespace engine;
using namespace engine::testing;

namespace {

class UIDrawListTest : public UIFixture {
protected:
    // The same list is refilled on every call, so a reference to an item must not be used after
    // the next Build.
    const UIDrawList& Build() {
        BuildDrawList(list);
        return list;
    }
    UIDrawList list;
};

TEST_F(UIDrawListTest, ItemsComeInDrawOrderWithCascadedAlpha) {
    SceneObject& panel = Element("Panel", {0, 0}, {400, 300});
    panel.GetComponent<Image>()->color = {1, 0, 0, 0.8f};
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& title = Element("Title", panel.transform(), {0, 100}, {300, 50}, false);
    TextLabel& label = title.AddComponent<TextLabel>();
    label.text = "Level 2";
    label.fontSize = 40;
    title.transform().SetLocalScale({1.5f, 1.5f, 1});
    SceneObject& hidden = Element("Hidden", {0, 0}, {10, 10});
    hidden.GetComponent<Image>()->color.a = 0;
    // The elements were set up on a 1920x1080 screen. At 1280 wide the canvas scale becomes 1280 /
    // 1920 = 2/3 and the centre (640, 360).
    InputFeed::SetScreenSize({1280, 720});

    const UIDrawList& drawn = Build();
    ASSERT_EQ(drawn.items.size(), 2u);  // the transparent one is left out
    const UIDrawItem& back = drawn.items[0];
    EXPECT_EQ(back.kind, UIDrawItem::Kind::Image);
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4. The title, a child of the
    // panel, gets the same 0.5.
    EXPECT_NEAR(back.color.a, 0.4f, 1e-6f);
    ExpectNear(back.corners[0], Vector2(640, 360) + Vector2(-200, -150) * (2 / 3.0f));
    const UIDrawItem& text = drawn.items[1];
    EXPECT_EQ(text.kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(text.text, "Level 2");
    EXPECT_NEAR(text.color.a, 0.5f, 1e-6f);
    // The title's own scale and the canvas's cancel out here: 40 * 1.5 * 2/3 = 40 pixels.
    EXPECT_NEAR(text.fontPixelSize, 40 * 1.5f * (2 / 3.0f), 1e-3f);
}

TEST_F(UIDrawListTest, FilledImagesCutBarsAndDescribePies) {
    Image& bar = *Element("Bar", {0, 0}, {200, 20}).GetComponent<Image>();
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    struct Case { int origin; float left, right, uMin, uMax; };
    // A quarter of 200 is 50 pixels, measured from the left edge for origin 0 and from the right
    // for origin 1. The u range is cut along with the quad, so the picture is cropped, not
    // squeezed.
    for (auto [origin, left, right, uMin, uMax] : {Case{0, -100, -50, 0, 0.25f}, {1, 50, 100, 0.75f, 1}}) {
        bar.fillOrigin = origin;
        const UIDrawItem& item = Build().items.at(0);
        EXPECT_NEAR(item.corners[0].x, 960 + left, 1e-3f) << origin;
        EXPECT_NEAR(item.corners[2].x, 960 + right, 1e-3f) << origin;
        EXPECT_NEAR(item.uvMin.x, uMin, 1e-6f);
        EXPECT_NEAR(item.uvMax.x, uMax, 1e-6f);
    }
    bar.fillMethod = Image::FillMethod::Radial360;
    bar.fillOrigin = 2;
    const UIDrawItem& pie = Build().items.at(0);
    EXPECT_FLOAT_EQ(pie.radialFill, 0.25f);
    EXPECT_FLOAT_EQ(pie.radialStartDegrees, 90);
    bar.fillAmount = 0;
    EXPECT_TRUE(Build().items.empty());
}

TEST_F(UIDrawListTest, ButtonTintShowsItsState) {
    SceneObject& object = Element("Button", {0, 0}, {200, 80});
    Button& button = object.AddComponent<Button>();
    // On a white image the item's colour is the button's tint itself.
    object.GetComponent<Image>()->color = {1, 1, 1, 1};
    button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};

    EXPECT_EQ(Build().items.at(0).color, (Color{1, 1, 1, 1}));
    TouchDown(Screen({0, 0}));
    EXPECT_EQ(Build().items.at(0).color, (Color{0.5f, 0.5f, 0.5f, 1}));
    TouchUp(Screen({0, 0}));
    // No frame runs between adding the group and building, so the tint has to follow the state at
    // build time.
    object.AddComponent<CanvasGroup>().interactable = false;
    EXPECT_EQ(Build().items.at(0).color, button.colors.disabledColor);
}

TEST_F(UIDrawListTest, SlicedSpritesKeepTheirBorderAndShrinkItEvenlyWhenTooSmall) {
    test::TempDir dir;
    Sprite skin;
    skin.file = dir / "panel.png";
    ASSERT_TRUE(WritePng(skin.file, RgbaImage{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)}));
    SceneObject& object = Element("Panel", {0, 0}, {400, 200});
    Image& image = *object.GetComponent<Image>();
    image.sprite = &skin;
    image.imageType = Image::Type::Sliced;
    image.border = 16;
    image.pixelsPerUnit = 0.5f;  // a 16-pixel border is 32 canvas units

    // The border's size in canvas units is the same on every rectangle it fits; below two
    // borders both axes shrink alike, so a rounded corner stays round.
    struct Case { Vector2 size; float border; };
    // sliceQuad is a fraction of the rectangle, hence the multiplication by size. A 40x200 panel
    // has room for 40 / 2 = 20 on x, and y shrinks to 20 with it: fractions 0.5 and 0.1. The part
    // taken from the sprite stays 16 / 64 = 0.25.
    for (auto [size, border] : {Case{{400, 200}, 32}, {{1200, 80}, 32}, {{40, 200}, 20}, {{300, 30}, 15}}) {
        object.GetComponent<UIRect>()->sizeDelta = size;
        const UIDrawItem& item = Build().items.at(0);
        EXPECT_NEAR(item.sliceQuad.x * size.x, border, 1e-3f) << size.x << "x" << size.y;
        EXPECT_NEAR(item.sliceQuad.y * size.y, border, 1e-3f) << size.x << "x" << size.y;
        ExpectNear(item.sliceUv, {0.25f, 0.25f});
    }

    // A fill draws the sprite simply; so does an unreadable sprite.
    image.fillMethod = Image::FillMethod::Horizontal;
    ExpectNear(Build().items.at(0).sliceQuad, {0, 0});
    image.fillMethod = Image::FillMethod::None;
    // No file is written under this name, so there is no image size to work the border out from.
    Sprite missing;
    missing.file = dir / "missing.png";
    image.sprite = &missing;
    ExpectNear(Build().items.at(0).sliceQuad, {0, 0});
}

}  // namespace

/*
 * Checks FoldScreenDims, which takes black quads covering the whole screen out of a UI draw list
 * and returns the factor by which the view behind the UI is to be darkened. A veil of a given
 * alpha lets 1 - alpha of the light through, and the factors of several veils multiply. List order
 * is draw order, so a veil darkens only the items before it.
 */
#include "engine/render/ScreenDims.h"

#include "engine/data/Sprite.h"
#include "engine/ui/UIDrawList.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Vector2 kScreen(800, 600);

// Corners run bottom-left, top-left, top-right, bottom-right, with y up.
UIDrawItem Quad(float x, float y, float width, float height, Color color) {
    UIDrawItem item;
    item.corners = {Vector2(x, y), Vector2(x, y + height), Vector2(x + width, y + height), Vector2(x + width, y)};
    item.color = color;
    return item;
}

// Overhangs the 800 x 600 screen by 10 on each side: -10 to 810 across and -10 to 610 up.
UIDrawItem Veil(float alpha) { return Quad(-10, -10, 820, 620, {0, 0, 0, alpha}); }

}  // namespace

TEST(ScreenDims, AVeilDarkensTheViewAndWhatIsUnderItAndIsNotDrawn) {
    UIDrawList list;
    list.items = {Quad(10, 10, 100, 50, {1, 0.5f, 0, 0.8f}), Veil(0.4f), Quad(20, 20, 100, 50, {0, 1, 0, 1}), Veil(0.5f)};
    EXPECT_FLOAT_EQ(FoldScreenDims(list, kScreen), 0.6f * 0.5f);
    ASSERT_EQ(list.items.size(), 2u);
    // Under both veils, then under the second only; alpha stays, so the blend over the view is the same.
    EXPECT_FLOAT_EQ(list.items[0].color.r, 0.3f);
    // 0.5 * 0.6 * 0.5 = 0.15, as this quad lies under both veils.
    EXPECT_FLOAT_EQ(list.items[0].color.g, 0.15f);
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.8f);
    EXPECT_FLOAT_EQ(list.items[1].color.g, 0.5f);
}

TEST(ScreenDims, OnlyPlainBlackQuadsOverTheWholeScreenFold) {
    const Sprite sprite;
    UIDrawItem textured = Veil(0.5f);
    textured.sprite = &sprite;
    UIDrawItem pie = Veil(0.5f);
    pie.radialFill = 0.5f;
    UIDrawItem text = Veil(0.5f);
    text.kind = UIDrawItem::Kind::Text;
    UIDrawItem turned = Quad(-100, -100, 1000, 800, {0, 0, 0, 0.5f});
    // Moves the top-left corner from x = -100 to -95. The quad is still far larger than the
    // screen, but no longer upright, which is enough to refuse it.
    turned.corners[1].x += 5;  // a rotated veil leaves corners uncovered
    struct Case {
        UIDrawItem item;
        const char* what;
        bool folds;
    };
    UIDrawItem grey = Veil(0.5f);
    grey.color = {0.1f, 0.1f, 0.1f, 0.5f};
    for (const Case& c : {Case{textured, "textured", false}, Case{pie, "pie fill", false}, Case{text, "text", false},
                          Case{turned, "rotated", false}, Case{Quad(0, 0, 800, 599, {0, 0, 0, 0.5f}), "a row short", false},
                          Case{grey, "not black", false}, Case{Veil(0.5f), "veil", true}}) {
        UIDrawList list;
        list.items = {c.item};
        // A factor of 1 means the view is not darkened, and the refused item stays in the list to
        // be drawn.
        EXPECT_FLOAT_EQ(FoldScreenDims(list, kScreen), c.folds ? 0.5f : 1) << c.what;
        EXPECT_EQ(list.items.size(), c.folds ? 0u : 1u) << c.what;
    }
}

TEST(ScreenDims, AnOpaqueVeilLeavesNothingOfTheView) {
    UIDrawList list;
    list.items = {Quad(10, 10, 100, 50, {1, 1, 1, 1}), Veil(1)};
    EXPECT_EQ(FoldScreenDims(list, kScreen), 0);
    ASSERT_EQ(list.items.size(), 1u);
    // The white quad turns black but keeps its alpha, so it is still drawn.
    EXPECT_EQ(list.items[0].color, (Color{0, 0, 0, 1}));
}

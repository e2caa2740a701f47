// The UI draw list through Dear ImGui, in an ImGui context without a window.
#include "engine/render/UiDrawer.h"

#include "engine/core/Log.h"
#include "engine/data/Sprite.h"
#include "engine/render/UiFonts.h"
#include "engine/ui/UIDrawList.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <set>
#include <string>

using namespace engine;

namespace {

// Turns the y-up positions of the UI into ImGui's y-down ones: y becomes 600 - y.
constexpr float kScreenHeight = 600;
constexpr unsigned kTexture = 7;

// Starts inside out, so the first vertex sets all four sides. If nothing was drawn the width stays
// negative, at -2e9.
struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    float centreX() const { return (minX + maxX) / 2; }
    float centreY() const { return (minY + maxY) / 2; }
};

// Corners bottom-left, top-left, top-right, bottom-right of an upright rectangle, y up.
std::array<Vector2, 4> Rect(float x, float y, float width, float height) {
    return {Vector2(x, y), Vector2(x, y + height), Vector2(x + width, y + height), Vector2(x + width, y)};
}

class UiDrawerTest : public ::testing::Test {
protected:
    // The order counts: the context comes before any other ImGui call, and the display size and
    // the built font atlas must be there before NewFrame. Fonts are loaded before Build so that
    // their glyphs are baked in. A null IniFilename keeps ImGui from reading or writing a settings
    // file.
    UiDrawerTest() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800, kScreenHeight);
        io.DeltaTime = 1.0f / 60;
        fonts = UiFonts::Load(*io.Fonts, "/nonexistent");
        io.Fonts->Build();
        ImGui::NewFrame();
    }
    // Closes the frame opened in the constructor before its context is destroyed. A whole test
    // therefore runs within a single ImGui frame.
    ~UiDrawerTest() override {
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }

    // Draws the items and gives the box around every vertex, in ImGui's y-down pixels.
    Box Draw(const std::vector<UIDrawItem>& items) {
        UIDrawList list;
        list.items = items;
        ImDrawList& out = *ImGui::GetBackgroundDrawList();
        // The background list keeps growing through the frame, so the start of this call's
        // vertices and indices is noted. Several Draw calls in one test are thereby measured
        // apart.
        firstVertex = out.VtxBuffer.Size;
        firstIndex = out.IdxBuffer.Size;
        // The lookup gives the same texture for any path. It reads the member when called, so a
        // test can change the texture's UVs before drawing.
        UiDrawer(fonts, [this](const std::filesystem::path&) { return texture; }).Draw(out, list, kScreenHeight);
        Box box;
        for (int i = firstVertex; i < out.VtxBuffer.Size; ++i) {
            const ImDrawVert& v = out.VtxBuffer[i];
            box.minX = std::min(box.minX, v.pos.x), box.maxX = std::max(box.maxX, v.pos.x);
            box.minY = std::min(box.minY, v.pos.y), box.maxY = std::max(box.maxY, v.pos.y);
        }
        return box;
    }
    // Sums half the cross product of two edges over the triangles added since the last Draw began.
    // Overlapping triangles count twice, so a match with the expected area also shows that nothing
    // is covered twice when the box fits too.
    float TriangleArea() const {
        const ImDrawList& out = *ImGui::GetBackgroundDrawList();
        float area = 0;
        for (int i = firstIndex; i + 2 < out.IdxBuffer.Size; i += 3) {
            const ImVec2 a = out.VtxBuffer[out.IdxBuffer[i]].pos, b = out.VtxBuffer[out.IdxBuffer[i + 1]].pos,
                         c = out.VtxBuffer[out.IdxBuffer[i + 2]].pos;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    UIDrawItem Text(const std::string& text, TextAlignment alignment, std::array<Vector2, 4> corners, bool wrap = true) {
        UIDrawItem item;
        item.kind = UIDrawItem::Kind::Text;
        item.text = text;
        item.fontPixelSize = 40;
        item.alignment = alignment;
        item.wordWrapping = wrap;
        item.corners = corners;
        return item;
    }

    UiFonts fonts;
    UiDrawer::Texture texture{kTexture};  // every sprite's
    int firstVertex = 0, firstIndex = 0;
};

}  // namespace

TEST_F(UiDrawerTest, SolidQuadsFlipIntoImGuisYDownSpace) {
    UIDrawItem quad;
    quad.corners = Rect(100, 100, 200, 100);
    const Box box = Draw({quad});
    EXPECT_NEAR(box.minX, 100, 1);
    EXPECT_NEAR(box.maxX, 300, 1);
    // The top edge at y = 200 becomes 600 - 200 = 400, the smaller y, and the bottom edge becomes
    // 500.
    EXPECT_NEAR(box.minY, kScreenHeight - 200, 1);
    EXPECT_NEAR(box.maxY, kScreenHeight - 100, 1);
}

TEST_F(UiDrawerTest, TextSitsInItsRectangleByAlignment) {
    const std::string text = "Hello";
    const auto rect = Rect(100, 100, 400, 200);  // y-down: x 100..500, y 300..500
    const Box centred = Draw({Text(text, TextAlignment::MiddleCenter, rect)});
    EXPECT_NEAR(centred.centreX(), 300, 3);
    // The margin is wider than across, because the box surrounds the glyph shapes and not the full
    // line height.
    EXPECT_NEAR(centred.centreY(), 400, 10);

    const Box upperLeft = Draw({Text(text, TextAlignment::UpperLeft, rect)});
    EXPECT_NEAR(upperLeft.minX, 100, 5);
    EXPECT_GE(upperLeft.minY, 300);
    // A 40-pixel line starting at the top edge, 300, ends before 350, so the text has not slid
    // towards the middle of the rectangle.
    EXPECT_LT(upperLeft.maxY, 350);

    const Box lowerRight = Draw({Text(text, TextAlignment::LowerRight, rect)});
    EXPECT_NEAR(lowerRight.maxX, 500, 5);
    EXPECT_LE(lowerRight.maxY, 500);
    EXPECT_GT(lowerRight.minY, 450);
}

TEST_F(UiDrawerTest, WrapsAtTheRectangleWidthOnlyWhenAsked) {
    const std::string text = "one two three four five six";
    const auto narrow = Rect(100, 100, 150, 400);
    const Box wrapped = Draw({Text(text, TextAlignment::UpperCenter, narrow)});
    EXPECT_LE(wrapped.width(), 150 + 2);
    // More than 96 pixels, which takes several lines of 40-pixel text.
    EXPECT_GT(wrapped.height(), 3 * 40 * 0.8f);

    const Box single = Draw({Text(text, TextAlignment::UpperCenter, narrow, false)});
    EXPECT_GT(single.width(), 150);
    // Under 48 pixels, so the text stayed on one line and ran past the rectangle's sides instead.
    EXPECT_LT(single.height(), 40 * 1.2f);
}

TEST_F(UiDrawerTest, TextTurnsWithARotatedRectangle) {
    const std::string text = "Sideways";
    // A 400 x 60 rectangle turned a quarter: it stands 400 tall on screen.
    const std::array<Vector2, 4> turned = {Vector2(300, 100), Vector2(240, 100), Vector2(240, 500), Vector2(300, 500)};
    const Box box = Draw({Text(text, TextAlignment::MiddleCenter, turned)});
    EXPECT_GT(box.height(), box.width() * 2);
    EXPECT_NEAR(box.centreX(), 270, 10);
    EXPECT_NEAR(box.centreY(), kScreenHeight - 300, 10);
}

TEST_F(UiDrawerTest, PieFillsCoverTheirShareSweptFromTheStart) {
    UIDrawItem pie;
    pie.corners = Rect(100, 100, 200, 200);  // y-down: 100..300 by 300..500
    pie.radialFill = 0.25f;
    pie.radialStartDegrees = 270;  // from the bottom
    pie.radialClockwise = true;    // towards the left
    const Box box = Draw({pie});
    // A quarter of 200 * 200 is 10000 square pixels, within 400.
    EXPECT_NEAR(TriangleArea(), 200 * 200 * 0.25f, 200 * 200 * 0.01f);
    // Sweeping from the bottom towards the left fills the lower left quarter: x 100 to 200 and, y
    // down, 400 to 500.
    EXPECT_NEAR(box.minX, 100, 1);
    EXPECT_NEAR(box.maxX, 200, 1);
    EXPECT_NEAR(box.minY, 400, 1);
    EXPECT_NEAR(box.maxY, 500, 1);
}

TEST_F(UiDrawerTest, SlicedSpritesDrawAGridAtTheBorderOnQuadAndSprite) {
    texture.uvMin = {0.5f, 0.25f};  // the sprite's corner of a shared atlas
    texture.uvMax = {0.75f, 0.5f};
    Sprite skin;
    UIDrawItem panel;
    panel.sprite = &skin;
    panel.corners = Rect(100, 100, 200, 100);  // y-down: 100..300 by 400..500
    // Fractions of the quad's size: 0.1 * 200 and 0.2 * 100 are both 20.
    panel.sliceQuad = {0.1f, 0.2f};            // 20 pixels in from each side
    // Fractions of the sprite's own region, not of the whole atlas: 0.25 * (0.75 - 0.5) = 0.0625,
    // so the first inner u is 0.5625.
    panel.sliceUv = {0.25f, 0.25f};
    Draw({panel});
    const ImDrawList& out = *ImGui::GetBackgroundDrawList();
    // A 4 x 4 grid whose nine cells share their corners; separate quads would need 36 vertices.
    ASSERT_EQ(out.VtxBuffer.Size - firstVertex, 16);
    std::set<float> xs, ys, us, vs;
    for (int i = firstVertex; i < out.VtxBuffer.Size; ++i) {
        xs.insert(out.VtxBuffer[i].pos.x), ys.insert(out.VtxBuffer[i].pos.y);
        us.insert(out.VtxBuffer[i].uv.x), vs.insert(out.VtxBuffer[i].uv.y);
    }
    EXPECT_EQ(xs, (std::set<float>{100, 120, 280, 300}));
    EXPECT_EQ(ys, (std::set<float>{400, 420, 480, 500}));
    EXPECT_EQ(us, (std::set<float>{0.5f, 0.5625f, 0.6875f, 0.75f}));
    EXPECT_EQ(vs, (std::set<float>{0.25f, 0.3125f, 0.4375f, 0.5f}));
    // Nine quads covering the rectangle once, drawn with the sprite's texture.
    EXPECT_NEAR(TriangleArea(), 200 * 100, 1);
    EXPECT_TRUE(std::any_of(out.CmdBuffer.begin(), out.CmdBuffer.end(), [](const ImDrawCmd& command) {
        // Nine quads of two triangles each take 54 indices, all in one command.
        return command.TextureId == ImTextureID(std::uintptr_t(kTexture)) && command.ElemCount == 9 * 6;
    }));
}

TEST_F(UiDrawerTest, EachLabelDrawsInItsOwnFace) {
    const std::string text = "Coins: 1000";
    // The two labels differ only in their font, so a difference in width comes from the face.
    UIDrawItem body = Text(text, TextAlignment::UpperLeft, Rect(0, 100, 800, 100)), display = body;
    display.font = TextFont::Display;
    const ImFont* bodyFace = fonts.ForSize(40, TextFont::Body);
    const ImFont* displayFace = fonts.ForSize(40, TextFont::Display);
    ASSERT_NE(bodyFace, displayFace) << "the display face is installed by scripts/setup";
    // The same words set by ImGui in a given face, at the rectangle's top-left corner.
    auto setIn = [&](const ImFont* face) {
        ImDrawList& out = *ImGui::GetBackgroundDrawList();
        // Measures from its own starting vertex, so the text drawn earlier does not count. The
        // text begins at x = 0, which makes the largest x its width.
        const int from = out.VtxBuffer.Size;
        out.AddText(face, 40, ImVec2(0, kScreenHeight - 200), IM_COL32_WHITE, text.c_str());
        float width = 0;
        for (int i = from; i < out.VtxBuffer.Size; ++i) width = std::max(width, out.VtxBuffer[i].pos.x);
        return width;
    };
    // Without a clear difference in width, the two checks below would pass even with the faces
    // swapped.
    ASSERT_GT(std::abs(setIn(bodyFace) - setIn(displayFace)), 1) << "faces of different widths tell them apart";
    EXPECT_NEAR(Draw({body}).maxX, setIn(bodyFace), 0.01f);
    EXPECT_NEAR(Draw({display}).maxX, setIn(displayFace), 0.01f);

    // Without the display face, headings fall back to the body face and say so once.
    LogCapture capture;
    // A second atlas keeps this load apart from the fixture's fonts, and the capture begins after
    // those were loaded, so only this load's warning is counted.
    ImFontAtlas atlas;
    const UiFonts fallback = UiFonts::Load(atlas, "/nonexistent", "/nonexistent/Display.ttf");
    EXPECT_EQ(fallback.ForSize(40, TextFont::Display), fallback.ForSize(40, TextFont::Body));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

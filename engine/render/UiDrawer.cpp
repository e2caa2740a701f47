/*
 * Walks the UI items in list order, so later ones land on top, turns each one's corners from
 * screen pixels, y up, into ImGui units, y down, and sends it to the image or the text path.
 * Corners run bottom-left, top-left, top-right, bottom-right, and both paths build on that order.
 * Images go out as a plain quad, a nine-slice or a pie; text is laid out upright by FitText and
 * its vertices are then turned into place. A texture pushed for a shape is popped after it, so the
 * next item finds the one that was current before.
 */
#include "engine/render/UiDrawer.h"

#include "engine/data/Sprite.h"
#include "engine/render/UiFonts.h"
#include "engine/render/UiTextLayout.h"
#include "engine/ui/UIDrawList.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// A full circle takes 180 triangles, a quarter 45.
constexpr float kDegreesPerPieStep = 2;

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)));
}

ImVec2 Im(const Vector2& v) { return {v.x, v.y}; }

// A nine-slice: a 4 x 4 grid of points whose outer rows and columns sit a border in from the
// edges, on the quad and on the sprite alike, drawn as nine quads in one go.
template <typename PointAt, typename UvAt>
void DrawSliced(ImDrawList& out, const UIDrawItem& item, unsigned texture, const PointAt& pointAt, const UvAt& uvAt,
                ImU32 color) {
    // Grid positions as fractions: a border of 0.25 gives 0, 0.25, 0.75, 1. Quad and sprite have
    // separate borders, so an edge can take a different share of the quad than of the image.
    const float quadU[4] = {0, item.sliceQuad.x, 1 - item.sliceQuad.x, 1};
    const float quadV[4] = {0, item.sliceQuad.y, 1 - item.sliceQuad.y, 1};
    const float spriteU[4] = {0, item.sliceUv.x, 1 - item.sliceUv.x, 1};
    const float spriteV[4] = {0, item.sliceUv.y, 1 - item.sliceUv.y, 1};
    out.PushTextureID(ImTextureID(std::uintptr_t(texture)));
    out.PrimReserve(9 * 6, 16);
    // Read after PrimReserve, which can start a new draw command and restart the vertex count when
    // 16-bit indices run out.
    const auto first = static_cast<ImDrawIdx>(out._VtxCurrentIdx);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            out.PrimWriteVtx(pointAt(quadU[column], quadV[row]), uvAt(spriteU[column], spriteV[row]), color);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // The next row of points is 4 further on, so the opposite corner is at + 5. Row 1,
            // column 2 starts at 6 and gives the triangles 6, 7, 11 and 6, 11, 10.
            const auto at = static_cast<ImDrawIdx>(first + row * 4 + column);
            const ImDrawIdx quad[6] = {at, ImDrawIdx(at + 1), ImDrawIdx(at + 5), at, ImDrawIdx(at + 5), ImDrawIdx(at + 4)};
            for (ImDrawIdx index : quad) out.PrimWriteIdx(index);
        }
    out.PopTextureID();
}

}  // namespace

// Holds the fonts by reference, so they must outlive the drawer. The lookup may be empty:
// DrawImage then fills with plain colour.
UiDrawer::UiDrawer(const UiFonts& fontSet, TextureLookup lookup) : fonts(fontSet), textures(std::move(lookup)) {}

void UiDrawer::Draw(ImDrawList& out, const UIDrawList& list, float screenHeight, float pixelsPerUnit) const {
    const float unit = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
    for (const UIDrawItem& item : list.items) {
        Vector2 corners[4];
        // Flipped before scaling, because screenHeight is in pixels: with height 1080 and 2 pixels
        // per unit, y = 0 becomes 540.
        for (int i = 0; i < 4; ++i) corners[i] = Vector2(item.corners[i].x, screenHeight - item.corners[i].y) * unit;
        if (item.kind == UIDrawItem::Kind::Text) DrawText(out, item, corners, unit);
        else DrawImage(out, item, corners);
    }
}

void UiDrawer::DrawImage(ImDrawList& out, const UIDrawItem& item, const Vector2 (&corners)[4]) const {
    const ImU32 color = ToImColor(item.color);
    const Texture image = item.sprite && textures ? textures(item.sprite->file) : Texture{};
    const unsigned texture = image.id;
    // Sprite coordinates run up from the bottom; ImGui's run down from the top.
    auto uvAt = [&](float u, float v) {
        // For a whole sprite v = 0, its bottom, gives t = 1, which the next line maps to the lower
        // edge of the image's part of the texture.
        const float s = Lerp(item.uvMin.x, item.uvMax.x, u), t = 1 - Lerp(item.uvMin.y, item.uvMax.y, v);
        return ImVec2(Lerp(image.uvMin.x, image.uvMax.x, s), Lerp(image.uvMin.y, image.uvMax.y, t));
    };
    const Vector2& bottomLeft = corners[0];
    // Two edge vectors span the quad, so fractions from 0 to 1 land on it correctly even when it
    // is rotated.
    const Vector2 across = corners[3] - corners[0], up = corners[1] - corners[0];
    auto pointAt = [&](float u, float v) { return Im(bottomLeft + across * u + up * v); };

    // A border on one axis is enough to slice. Without a texture the grid would show one flat
    // colour, so that case takes the single quad below.
    if (item.radialFill >= 1 && texture && (item.sliceQuad.x > 0 || item.sliceQuad.y > 0)) {
        DrawSliced(out, item, texture, pointAt, uvAt, color);
        return;
    }
    if (item.radialFill >= 1) {
        if (texture)
            out.AddImageQuad(ImTextureID(std::uintptr_t(texture)), Im(corners[0]), Im(corners[1]), Im(corners[2]),
                             Im(corners[3]), uvAt(0, 0), uvAt(0, 1), uvAt(1, 1), uvAt(1, 0), color);
        else
            out.AddQuadFilled(Im(corners[0]), Im(corners[1]), Im(corners[2]), Im(corners[3]), color);
        return;
    }

    // A pie: a fan from the centre to points on the rectangle's edge, swept from the start angle.
    const float sweep = 360 * Clamp01(item.radialFill) * (item.radialClockwise ? -1.0f : 1.0f);
    // A fill of 0.25 sweeps 90 degrees in 45 steps; a fill of 0 still makes two triangles, both
    // without area.
    const int steps = std::max(2, int(std::ceil(std::abs(sweep) / kDegreesPerPieStep)));
    auto edgePoint = [&](int step) {
        const float angle = (item.radialStartDegrees + sweep * float(step) / float(steps)) * kDegToRad;
        const float c = std::cos(angle), s = std::sin(angle);
        // Scales the direction until its longer component is 0.5, which is the edge of the unit
        // square: 0 degrees gives (1, 0.5), 45 degrees the corner (1, 1).
        const float reach = 0.5f / std::max(std::abs(c), std::abs(s));
        return Vector2(0.5f + c * reach, 0.5f + s * reach);
    };
    if (texture) out.PushTextureID(ImTextureID(std::uintptr_t(texture)));
    // Untextured triangles still sample the current font atlas; its white pixel leaves their
    // colour as it is.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    out.PrimReserve(steps * 3, steps * 3);
    for (int step = 0; step < steps; ++step) {
        const Vector2 fan[3] = {{0.5f, 0.5f}, edgePoint(step), edgePoint(step + 1)};
        for (const Vector2& p : fan) out.PrimVtx(pointAt(p.x, p.y), texture ? uvAt(p.x, p.y) : white, color);
    }
    if (texture) out.PopTextureID();
}

void UiDrawer::DrawText(ImDrawList& out, const UIDrawItem& item, const Vector2 (&corners)[4], float unit) const {
    if (item.fontPixelSize * unit <= 0.5f) return;

    // Lay the text out in the rectangle's own frame (origin top-left, y down), then place it.
    const Vector2 topLeft = corners[1];
    // Edge lengths rather than coordinate differences, so a rotated rectangle keeps its true size.
    const float width = glm::length(corners[2] - corners[1]);
    const float height = glm::length(corners[0] - corners[1]);
    // Kept between calls to reuse its memory; FitText replaces the contents.
    thread_local std::vector<TextLine> lines;
    const FittedText fitted = FitText(fonts,
                                      {item.text, item.font, item.fontPixelSize * unit,
                                       item.smallestFontPixelSize * unit, width, height, item.wordWrapping},
                                      lines);
    const ImFont* font = fitted.font;
    const float size = fitted.size;
    if (!font) return;

    const int alignment = static_cast<int>(item.alignment);
    // Alignment 5 is row 1, column 2: middle right.
    const int row = alignment / 3, column = alignment % 3;  // upper / middle / lower, left / centre / right
    const float blockHeight = size * float(lines.size());
    // Two lines of 20 in a height of 100 start at 30. A block that is too tall gets a negative
    // start and spills evenly over both ends when centred.
    float y = row == 0 ? 0 : row == 1 ? (height - blockHeight) / 2 : height - blockHeight;

    // Marks where this item's glyphs begin, so the turn at the end leaves earlier items alone.
    const int firstVertex = out.VtxBuffer.Size;
    const ImU32 color = ToImColor(item.color);
    for (const TextLine& line : lines) {
        const float x = column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
        // A blank line draws nothing but still moves y down by one line.
        if (line.end > line.begin) out.AddText(font, size, ImVec2(topLeft.x + x, topLeft.y + y), color, line.begin, line.end);
        y += size;
    }

    // A rotated (or mirrored) rectangle turns its text with it.
    const Vector2 xAxis = width > 0 ? (corners[2] - corners[1]) / width : Vector2(1, 0);
    const Vector2 yAxis = height > 0 ? (corners[0] - corners[1]) / height : Vector2(0, 1);
    if (std::abs(xAxis.x - 1) < 1e-4f && std::abs(yAxis.y - 1) < 1e-4f) return;
    for (int i = firstVertex; i < out.VtxBuffer.Size; ++i) {
        ImVec2& p = out.VtxBuffer[i].pos;
        const Vector2 local(p.x - topLeft.x, p.y - topLeft.y);
        p = Im(topLeft + xAxis * local.x + yAxis * local.y);
    }
}

}  // namespace engine

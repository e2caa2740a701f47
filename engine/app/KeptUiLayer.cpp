/*
 * Keeps the UI as a picture in a texture and lays that picture over the view. Draw leads: it sizes
 * the texture, asks the kept list what differs from the new one, and only on a difference redraws,
 * marks tiles and stores the new list. Cover has to follow Redraw, because a full marking reads
 * the triangles Redraw left in the scratch list. Item positions count pixels with y up, while
 * tiles and ImGui count y down, so heights are flipped in between.
 */
#include "engine/app/KeptUiLayer.h"

#include "engine/core/Log.h"
#include "engine/render/UiDrawer.h"

#include <GL/glew.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr int kTile = 32;
// Smoothed edges reach a little past an item's rectangle.
constexpr float kEdgePixels = 2;

// The texture holds colours already multiplied by their coverage (ImGui's blend leaves them so
// over a clear target): it goes over the view with the blend for that, then ImGui's own again.
void BlendPremultiplied(const ImDrawList*, const ImDrawCmd*) { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

// Whether the item may draw inside the box (pixels, y up). Text may run past its rectangle when
// it does not fit: a rectangle's own size, and a line, further on every side is allowed for.
bool Reaches(const UIDrawItem& item, Vector2 min, Vector2 max) {
    // The corners may be turned, so their bounding box is what gets tested.
    Vector2 low = item.corners[0], high = item.corners[0];
    for (const Vector2& corner : item.corners) low = glm::min(low, corner), high = glm::max(high, corner);
    if (item.kind == UIDrawItem::Kind::Text) {
        // A text box from (200, 50) to (300, 70) with a 16 pixel font spills 116 by 36, so it is
        // tested as (84, 14) to (416, 106).
        const Vector2 spill = (high - low) + Vector2(item.fontPixelSize, item.fontPixelSize);
        low -= spill, high += spill;
    }
    return low.x < max.x && high.x > min.x && low.y < max.y && high.y > min.y;
}

}  // namespace

// Defined here rather than in the header, where ImDrawList is only declared and the unique_ptr
// could not destroy it.
KeptUiLayer::KeptUiLayer() = default;

KeptUiLayer::~KeptUiLayer() {
    // Both names stay 0 until the first EnsureTarget, so a layer that never drew makes no GL call
    // here.
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
}

void KeptUiLayer::EnsureTarget(int w, int h) {
    if (framebuffer && w == width && h == height) return;
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The new storage has no defined contents, which is why the kept list is forgotten below: the
    // next draw has to fill the whole texture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Put back pixel for pixel: nearest keeps text as sharp as drawing it straight onto the view.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("UI layer {}x{} is incomplete", w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    width = w, height = h;
    // Rounded up, so a partial tile at the right or bottom counts: 1080 pixels give 34 rows, the
    // last 24 pixels high. The covered marks keep their old size until a full Cover.
    columns = (w + kTile - 1) / kTile, rows = (h + kTile - 1) / kTile;
    kept.Forget();
}

void KeptUiLayer::Redraw(const UIDrawList& list, Vector2 size, float pixelsPerUnit, const UiDrawer& drawer,
                         const Vector2 (*area)[2]) {
    // Made on first use, since the shared data belongs to an ImGui context that need not exist
    // when the layer is constructed.
    if (!scratch) scratch = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    ImDrawList& lines = *scratch;
    lines._ResetForNewFrame();
    // This list belongs to no ImGui window, so the font atlas has to be set as its texture by
    // hand.
    lines.PushTextureID(ImGui::GetIO().Fonts->TexID);
    // Pixels of the texture to draw again, y up, whole.
    int x0 = 0, y0 = 0, x1 = width, y1 = height;
    if (area) {
        // Rounded outwards to whole pixels and cut to the texture, so the clear and the clip below
        // cover the same pixels.
        x0 = std::max(0, int(std::floor((*area)[0].x - kEdgePixels)));
        y0 = std::max(0, int(std::floor((*area)[0].y - kEdgePixels)));
        x1 = std::min(width, int(std::ceil((*area)[1].x + kEdgePixels)));
        y1 = std::min(height, int(std::ceil((*area)[1].y + kEdgePixels)));
        if (x1 <= x0 || y1 <= y0) return;
    }
    // ImGui clips with y down: in a texture 100 high, rows 10 to 40 from the bottom become 60 to
    // 90 from the top.
    lines.PushClipRect(ImVec2(float(x0) / pixelsPerUnit, float(height - y1) / pixelsPerUnit),
                       ImVec2(float(x1) / pixelsPerUnit, float(height - y0) / pixelsPerUnit));
    if (area) {
        // Only what reaches into the area is drawn again, in its order.
        inArea.items.clear();
        for (const UIDrawItem& item : list.items)
            if (Reaches(item, Vector2(float(x0), float(y0)), Vector2(float(x1), float(y1)))) inArea.items.push_back(item);
        drawer.Draw(lines, inArea, size.y, pixelsPerUnit);
    } else {
        drawer.Draw(lines, list, size.y, pixelsPerUnit);
    }

    ImDrawList* lists[] = {&lines};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = lines.VtxBuffer.Size;
    data.TotalIdxCount = lines.IdxBuffer.Size;
    data.DisplayPos = ImVec2(0, 0);
    // Size in units times the scale gives the pixels again: 1920 pixels at 2 per unit are 960
    // units.
    data.DisplaySize = ImVec2(size.x / pixelsPerUnit, size.y / pixelsPerUnit);
    data.FramebufferScale = ImVec2(pixelsPerUnit, pixelsPerUnit);

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissor[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    // glClear obeys the scissor, so only the area is emptied to transparent and the rest of the
    // picture stays. Without the clear, translucent items would build up over their old selves.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Put back before the backend runs, because it saves and restores the state it finds.
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void KeptUiLayer::CoverPixels(Vector2 min, Vector2 max) {
    // Pixels 30 to 70 mark tiles 0 to 2. Clamping also pulls a box outside the texture to an edge
    // tile, which keeps the index in range and at worst shows a transparent tile.
    const int c0 = std::clamp(int(std::floor(min.x)) / kTile, 0, columns - 1);
    const int c1 = std::clamp(int(std::ceil(max.x)) / kTile, 0, columns - 1);
    const int r0 = std::clamp(int(std::floor(min.y)) / kTile, 0, rows - 1);
    const int r1 = std::clamp(int(std::ceil(max.y)) / kTile, 0, rows - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) covered[size_t(r * columns + c)] = 1;
}

void KeptUiLayer::Cover(float pixelsPerUnit, const Vector2 (*area)[2]) {
    // An area only adds marks. Tiles the UI has left stay marked until the next full redraw, which
    // costs some transparent pixels but shows nothing wrong.
    if (area) {
        const Vector2 edge(kEdgePixels, kEdgePixels);
        CoverPixels(Vector2((*area)[0].x, float(height) - (*area)[1].y) - edge,
                    Vector2((*area)[1].x, float(height) - (*area)[0].y) + edge);
        return;
    }
    covered.assign(size_t(columns * rows), 0);
    const ImDrawList& lines = *scratch;
    // Each triangle marks the tiles under its bounding box, so a frame drawn as thin strips leaves
    // its hollow middle unmarked.
    for (int i = 0; i + 2 < lines.IdxBuffer.Size; i += 3) {
        ImVec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (int k = 0; k < 3; ++k) {
            const ImVec2 p = lines.VtxBuffer[lines.IdxBuffer[i + k]].pos;
            low = ImVec2(std::min(low.x, p.x), std::min(low.y, p.y));
            high = ImVec2(std::max(high.x, p.x), std::max(high.y, p.y));
        }
        CoverPixels(Vector2(low.x, low.y) * pixelsPerUnit, Vector2(high.x, high.y) * pixelsPerUnit);
    }
}

void KeptUiLayer::Composite(ImDrawList& out, float pixelsPerUnit) const {
    const ImTextureID image = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
    // The callback runs when the list is rendered, not now, so it has to sit in the list ahead of
    // the quads it affects.
    out.AddCallback(BlendPremultiplied, nullptr);
    // One quad per run of covered tiles along a row. Texture rows run bottom-up.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns;) {
            if (!covered[size_t(r * columns + c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns && covered[size_t(r * columns + c)]) ++c;
            // The last column and row are cut to the texture's size, which keeps texture
            // coordinates within 0 to 1.
            const float x0 = float(start * kTile), x1 = float(std::min(c * kTile, width));
            const float y0 = float(r * kTile), y1 = float(std::min((r + 1) * kTile, height));
            out.AddImage(image, ImVec2(x0 / pixelsPerUnit, y0 / pixelsPerUnit), ImVec2(x1 / pixelsPerUnit, y1 / pixelsPerUnit),
                         ImVec2(x0 / float(width), 1 - y0 / float(height)), ImVec2(x1 / float(width), 1 - y1 / float(height)));
        }
    out.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

void KeptUiLayer::Draw(ImDrawList& out, const UIDrawList& list, Vector2 size, float pixelsPerUnit, const UiDrawer& drawer) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // Cleared before the early return, so a Draw with nothing to draw on reports no redraw.
    redrewLast = false;
    if (w <= 0 || h <= 0 || pixelsPerUnit <= 0) return;
    EnsureTarget(w, h);
    KeptDrawList::Change change = kept.ChangeTo(list);
    // The same list at another scale makes a different picture, which comparing lists cannot show.
    // The kept scale starts at 0, so the first Draw always comes through here.
    if (keptPixelsPerUnit != pixelsPerUnit) change = {};
    using Kind = KeptDrawList::Change::Kind;
    if (change.kind != Kind::None) {
        const Vector2 area[2] = {change.min, change.max};
        const Vector2(*only)[2] = change.kind == Kind::Area ? &area : nullptr;
        Redraw(list, size, pixelsPerUnit, drawer, only);
        Cover(pixelsPerUnit, only);
        // Stored only after the texture holds this list, since the next comparison takes the kept
        // list for what the texture shows.
        kept.Keep(list);
        keptPixelsPerUnit = pixelsPerUnit;
        redrewLast = true;
    }
    Composite(out, pixelsPerUnit);
}

}  // namespace engine

/*
 * Takes black, full-screen images out of the UI list and returns their darkening as one factor for
 * the scene, so they need no blending over every pixel.
 */
#include "engine/render/ScreenDims.h"

#include "engine/ui/UIDrawList.h"

#include <algorithm>

namespace engine {
namespace {

// Accepts only a plain black image, without sprite or partial radial fill, that covers the screen.
bool IsScreenDim(const UIDrawItem& item, Vector2 screen) {
    if (item.kind != UIDrawItem::Kind::Image || item.sprite || item.radialFill < 1) return false;
    if (item.color.r > 0 || item.color.g > 0 || item.color.b > 0) return false;
    // Axis-aligned and reaching every edge (a rotated quad never covers exactly).
    float left = item.corners[0].x, right = left, bottom = item.corners[0].y, top = bottom;
    for (const Vector2& corner : item.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // Expects corners 0 and 1 to share an x; a quad that starts along the other side is left in
    // the list.
    const bool square = item.corners[0].x == item.corners[1].x && item.corners[1].y == item.corners[2].y &&
                        item.corners[2].x == item.corners[3].x && item.corners[3].y == item.corners[0].y;
    return square && left <= 0 && bottom <= 0 && right >= screen.x && top >= screen.y;
}

}  // namespace

float FoldScreenDims(UIDrawList& list, Vector2 screenSize) {
    float scene = 1;
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const UIDrawItem& item = list.items[i];
        if (!IsScreenDim(item, screenSize)) {
            list.items[kept++] = item;
            continue;
        }
        const float through = 1 - Clamp01(item.color.a);
        scene *= through;
        // Only items kept so far lie under this dim. Their colour darkens but their alpha stays,
        // as it still decides how much shows through. Two dims of alpha 0.5 and 0.25 leave the
        // scene at 0.5 * 0.75 = 0.375.
        for (size_t under = 0; under < kept; ++under) {
            Color& color = list.items[under].color;
            color = {color.r * through, color.g * through, color.b * through, color.a};
        }
    }
    list.items.resize(kept);
    return scene;
}

}  // namespace engine

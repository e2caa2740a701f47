/*
 * Turns the canvases into a flat list of image and text items in screen pixels. BuildDrawList
 * walks each canvas through UILayoutWalk; at each object it first notes the tints its selectables
 * ask for, then turns its graphics into items. FillImage and FillText fill the part of an item
 * that depends on its kind, using the node's rectangle and matrix. The noted tints stay in the
 * list for the rest of that canvas, so a selectable can tint a graphic further down.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UILayoutWalk.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void SetCorners(UIDrawItem& item, const glm::mat4& toScreen, const UIRect::Area& area) {
    // Goes round from the bottom-left, the order UIDrawItem::corners promises. Transforming each
    // corner separately keeps rotation and scale.
    const Vector2 local[4] = {{area.x, area.y}, {area.x, area.y + area.height},
                              {area.x + area.width, area.y + area.height}, {area.x + area.width, area.y}};
    for (int i = 0; i < 4; ++i) item.corners[i] = Vector2(toScreen * Vector4(local[i], 0, 1));
}

// Degrees counter-clockwise from +x for the radial origins bottom, right, top, left.
float RadialStart(int origin) {
    static constexpr float kStarts[4] = {270, 0, 90, 180};
    // An origin outside 0 to 3 is clamped, so it can't index past the table.
    return kStarts[std::clamp(origin, 0, 3)];
}

// A bar fill keeps the part of the rectangle (and of the sprite) from its origin edge.
void CutBar(UIDrawItem& item, const Image& image, UIRect::Area& area) {
    const int axis = image.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
    const float amount = Clamp01(image.fillAmount);
    // References into the caller's area, so the cut reaches the corners computed from it later.
    float& start = axis == 0 ? area.x : area.y;
    float& length = axis == 0 ? area.width : area.height;
    if (image.fillOrigin == 1) {
        // The start must move while length is still the full size. With x 0, width 200 and amount
        // 0.25 from origin 1, the start becomes 150, the sprite range 0.75 to 1 and the width 50.
        start += length * (1 - amount);
        item.uvMin[axis] = 1 - amount;
    } else {
        item.uvMax[axis] = amount;
    }
    length *= amount;
}

// The border of a sliced sprite on the rectangle: its own size in canvas units, shrunk evenly
// (keeping round corners round) when two borders do not fit across or up.
void Slice(UIDrawItem& item, const Image& image, const UIRect::Area& area) {
    const Vector2 pixels = image.sprite ? image.sprite->PixelSize().value_or(Vector2(0)) : Vector2(0);
    // Leaving the slice fields at zero makes the sprite stretch over the whole quad; the checks
    // also guard the divisions below.
    if (image.border <= 0 || image.pixelsPerUnit <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
    if (area.width <= 0 || area.height <= 0) return;
    const float border = image.border / image.pixelsPerUnit;
    // Two borders of 10 on a width of 15 give a fit of 0.75, so each takes 7.5, half the quad. The
    // smaller fit of both axes applies to both.
    const float fit = std::min({1.0f, area.width / (2 * border), area.height / (2 * border)});
    item.sliceQuad = Vector2(border * fit / area.width, border * fit / area.height);
    // Measured in sprite pixels and unaffected by fit: a shrunken border still shows its full
    // source strip, up to half the sprite.
    item.sliceUv = glm::min(Vector2(image.border) / pixels, Vector2(0.5f));
}

// False when the image shows nothing.
bool FillImage(UIDrawItem& item, const Image& image, const UINode& node) {
    item.kind = UIDrawItem::Kind::Image;
    item.sprite = image.sprite.get();
    // A copy, because CutBar changes it and the node's own rectangle must stay whole.
    UIRect::Area area = node.area;
    // Filling takes precedence: a sliced image with a fill method is drawn without its border.
    if (image.fillMethod != Image::FillMethod::None) {
        if (image.fillAmount <= 0) return false;
        if (image.fillMethod == Image::FillMethod::Radial360) {
            item.radialFill = Clamp01(image.fillAmount);
            item.radialStartDegrees = RadialStart(image.fillOrigin);
            item.radialClockwise = image.fillClockwise;
        } else {
            CutBar(item, image, area);
        }
    } else if (image.imageType == Image::Type::Sliced) {
        Slice(item, image, area);
    }
    SetCorners(item, node.toScreen, area);
    return true;
}

void FillText(UIDrawItem& item, const TextLabel& label, const UINode& node) {
    item.kind = UIDrawItem::Kind::Text;
    // A view into the label's string, not a copy; changing or destroying the label's text
    // invalidates it.
    item.text = label.text;
    // The length of the local up axis on screen: canvas scale times the element's own.
    const float ownSize = label.fontSize * glm::length(Vector2(node.toScreen[1]));
    item.fontPixelSize = ownSize * TextLabel::TextScale();
    // With an own size of 40, a text scale of 1.5 gives 60 that may shrink to 40; a scale of 0.8
    // gives 32 for both, leaving no room to shrink.
    item.smallestFontPixelSize = std::min(ownSize, item.fontPixelSize);
    item.alignment = label.alignment;
    item.font = label.font;
    item.wordWrapping = label.wordWrapping;
    SetCorners(item, node.toScreen, node.area);
}

}  // namespace

void BuildDrawList(UIDrawList& list) {
    list.items.clear();
    Canvas::CollectInDrawOrder(list.canvases);
    for (Canvas* canvas : list.canvases) {
        // Targets are expected within the selectable's own canvas, so tints start afresh for each
        // one.
        list.tints.clear();
        UILayoutWalk::Run(*canvas, [&](const UINode& node) {
            // A selectable comes before its target graphic (same object or below) in draw order.
            for (const auto& component : node.object.Components())
                if (const Selectable* selectable = ui::AsSelectable(*component); selectable && selectable->isActiveAndEnabled())
                    if (const Graphic* target = selectable->TintTarget())
                        list.tints.push_back({target, selectable->CurrentTint(node.groups.interactable)});

            // A separate pass after the tints, so a graphic listed before the selectable on the
            // same object still gets its tint.
            for (const auto& component : node.object.Components()) {
                const Graphic* graphic = ui::AsGraphic(*component);
                if (!graphic || !graphic->enabled()) continue;
                UIDrawItem item;
                item.color = graphic->color;
                // No early exit: when several selectables target one graphic, their tints
                // multiply.
                for (const UIDrawList::Tint& tint : list.tints)
                    if (tint.target == graphic) item.color = Multiply(item.color, tint.tint);
                item.color.a *= node.groups.alpha;
                // Tested after tint and group alpha are in, since either can bring the alpha to
                // zero.
                if (item.color.a <= 0) continue;
                if (ui::IsExactly<Image>(*graphic)) {
                    if (!FillImage(item, static_cast<const Image&>(*graphic), node)) continue;
                } else {
                    const auto& label = static_cast<const TextLabel&>(*graphic);
                    if (label.text.empty()) continue;
                    FillText(item, label, node);
                }
                list.items.push_back(item);
            }
        });
    }
}

}  // namespace engine

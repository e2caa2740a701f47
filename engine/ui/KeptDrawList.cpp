/*
 * Compares a new draw list item by item with the kept copy to tell how much of the screen differs.
 * ChangeTo leaves the copy alone and Keep replaces it, so a frame has to be compared before it is
 * kept.
 */
#include "engine/ui/KeptDrawList.h"

#include <algorithm>

namespace engine {
namespace {

bool SameDrawing(const UIDrawItem& a, const UIDrawItem& b) {
    if (a.kind != b.kind || a.corners != b.corners || a.color != b.color) return false;
    if (a.kind == UIDrawItem::Kind::Text)
        return a.text == b.text && a.fontPixelSize == b.fontPixelSize && a.font == b.font && a.alignment == b.alignment &&
               a.wordWrapping == b.wordWrapping;
    return a.sprite == b.sprite && a.uvMin == b.uvMin && a.uvMax == b.uvMax && a.radialFill == b.radialFill &&
           a.radialStartDegrees == b.radialStartDegrees && a.radialClockwise == b.radialClockwise &&
           a.sliceQuad == b.sliceQuad && a.sliceUv == b.sliceUv;
}

void Grow(KeptDrawList::Change& change, const UIDrawItem& item) {
    for (const Vector2& corner : item.corners) {
        // The first corner sets the box; merging it with the default (0, 0) would stretch the area
        // to the screen's origin.
        const bool first = change.kind == KeptDrawList::Change::Kind::None;
        change.kind = KeptDrawList::Change::Kind::Area;
        change.min = first ? corner : glm::min(change.min, corner);
        change.max = first ? corner : glm::max(change.max, corner);
    }
}

}  // namespace

KeptDrawList::Change KeptDrawList::ChangeTo(const UIDrawList& list) const {
    Change change;
    // A fresh Change means All, so nothing held or a different item count redraws everything.
    if (!held || list.items.size() != kept.items.size()) return change;
    change.kind = Change::Kind::None;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const UIDrawItem& now = list.items[i];
        const UIDrawItem& before = kept.items[i];
        if (SameDrawing(now, before)) continue;
        if (now.kind == UIDrawItem::Kind::Text || before.kind == UIDrawItem::Kind::Text) return Change{};
        // Both places count: the old one has to be redrawn without the item, the new one with it.
        Grow(change, before);
        Grow(change, now);
    }
    return change;
}

void KeptDrawList::Keep(const UIDrawList& list) {
    kept.items = list.items;
    // Sized before the items point in: growing it later could move the strings and leave earlier
    // items' texts dangling.
    texts.resize(kept.items.size());
    for (size_t i = 0; i < kept.items.size(); ++i) {
        texts[i].assign(kept.items[i].text);
        kept.items[i].text = texts[i];
    }
    held = true;
}

}  // namespace engine

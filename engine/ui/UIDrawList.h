#pragma once
// What the renderer draws of the UI, as plain items: every canvas in draw order, every visible
// graphic in it in draw order (later items go on top). Positions are screen pixels with the origin
// bottom-left, y up; the renderer flips them for its own convention.
//
// Items point at text and sprites owned by the UI components: draw the list in the frame it was
// built.
#include "engine/core/Math.h"
#include "engine/ui/TextLabel.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Sprite;

struct UIDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    // Bottom-left, top-left, top-right, bottom-right of the (rotated, scaled) rectangle.
    std::array<Vector2, 4> corners{};
    // The graphic's colour, times the tint of a button or slider showing its state, with the
    // canvas groups' alpha multiplied in. Items that would be fully transparent are left out.
    Color color;

    // Kind::Image. No sprite: a solid quad of `color`.
    const Sprite* sprite = nullptr;
    // The part of the sprite on the quad (0..1, v up); a bar fill cuts both quad and range.
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    // A pie fill: draw only this fraction of the quad, swept about its centre from the start
    // angle (degrees, counter-clockwise from +x on screen), clockwise or not. 1: the whole quad.
    float radialFill = 1;
    float radialStartDegrees = 270;
    bool radialClockwise = true;
    // A sliced sprite: how much of the quad (across, up) and of the sprite range (u, v) the
    // border takes on each side, as fractions. Zero: the sprite stretches over the whole quad.
    Vector2 sliceQuad{0, 0}, sliceUv{0, 0};

    // Kind::Text: laid out inside the corners' rectangle.
    std::string_view text;
    float fontPixelSize = 0;  // the label's font size times the canvas and element scale and the text scale
    // The drawer may shrink a text that overflows its rectangle down to this size (the label's
    // own, when the player's text scale is above 100 %).
    float smallestFontPixelSize = 0;
    TextFont font = TextFont::Body;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wordWrapping = true;
};

struct UIDrawList {
    std::vector<UIDrawItem> items;

    // Scratch space kept across frames, so building a frame's list does not allocate.
    struct Tint {
        const Graphic* target;
        Color tint;
    };
    std::vector<Tint> tints;
    std::vector<Canvas*> canvases;
};

// Lays every canvas out and fills `list` (its items are replaced).
void BuildDrawList(UIDrawList& list);

}  // namespace engine

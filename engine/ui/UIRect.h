#pragma once
// The rectangle of a UI element, beside its Transform. The Transform's children are the UI
// hierarchy and their sibling order is the draw order (SetAsLastSibling draws on top); the
// Transform's local scale and rotation scale and turn the rectangle about its pivot.
//
// Layout: each rectangle is placed in its parent's rectangle by anchors, pivot, anchored position
// and size delta, in canvas units (pixels of the canvas's reference resolution). A layout pass
// writes the result into the Transform's local position, so the world position of a UI element
// under a canvas is its pivot's screen point in pixels (origin bottom-left, y up). A direct move
// of the Transform (a tween of the local position) is taken over into the anchored position.
// An object under a canvas without a UIRect (a plain grouping object) passes its parent's
// rectangle on to its children, moved by its own Transform.
// World poses of UI Transforms are as of the last layout: a press lays out the canvases it is
// tested against, drawing a frame lays out every canvas, and the queries below lay out the chain
// they read; nothing lays the UI out on a frame that neither draws it nor is pressed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>

namespace engine {

class Canvas;

class UIRect final : public Component {
public:
    // An axis-aligned rectangle in the element's own local space (origin at its pivot).
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
        Vector2 min() const { return {x, y}; }
        Vector2 max() const { return {x + width, y + height}; }
        Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        bool Contains(Vector2 point) const {
            return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
        }
    };

    // Set in the scene. Anchors are fractions of the parent's rectangle ((0,0) bottom-left,
    // (1,1) top-right); the pivot is a fraction of this rectangle.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};  // pivot relative to the anchors' reference point, canvas units
    Vector2 sizeDelta{100, 100};     // size minus the span of the anchors, canvas units

    // Brings this rectangle and its ancestors up to date (a pass over every canvas does this
    // each frame; call it after changing fields when you read the results in the same frame).
    void UpdateLayout();

    // After UpdateLayout.
    Area rect();
    Vector2 size() { return {rect().width, rect().height}; }
    // Screen points, pixels, origin bottom-left: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetScreenCorners();
    // The pivot's screen point: for an element under a canvas this is also its world position.
    Vector2 ScreenPosition();
    // The centre of the rectangle on screen: where a person taps the element.
    Vector2 ScreenCenter();
    // The canvas this element is drawn on, or nullptr.
    Canvas* canvas() const;

private:
    friend class Canvas;
    friend class UILayoutWalk;

    // Places the rectangle in its parent's (laid out) rectangle.
    void Layout(const Area& parentRect);
    // The canvas's own rectangle: the whole screen in canvas units, centred on the screen.
    void LayoutAsCanvas(Vector2 screenSize, float scaleFactor);

    Area laidOut;
    // What the last layout wrote, to tell designer or tween changes from direct Transform moves.
    Vector2 writtenLocalPosition{0, 0};
    Vector2 writtenAnchoredPosition{0, 0};
    bool hasLaidOut = false;
};

}  // namespace engine

/*
 * Computes each rectangle from its parent's and keeps the element's Transform and anchored
 * position in step. Queries on a single element first climb to the ancestors, so layout runs from
 * the top down before any result is read. A whole-canvas pass calls Layout directly with the
 * parent's area instead. The written values remember the previous layout, which is how the next
 * one tells a moved Transform from an edited field.
 */
#include "engine/ui/UIRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIComponents.h"

namespace engine {
namespace {

// The rectangle an object's children are laid out in, laid out first.
UIRect::Area ChildLayoutArea(const Transform& parent) {
    if (UIRect* rect = ui::FindExact<UIRect>(parent.object())) return rect->rect();
    // An object without a UIRect defers to its own parent; with no UIRect anywhere above, the area
    // is empty and sits at zero.
    return parent.parent() ? ChildLayoutArea(*parent.parent()) : UIRect::Area{};
}

}  // namespace

void UIRect::UpdateLayout() {
    // A root canvas has no parent rectangle to be placed in, so it lays itself out.
    if (Canvas* own = ui::FindExact<Canvas>(object()); own && own->IsRootCanvas()) {
        own->LayoutRoot();
        return;
    }
    const Transform* parent = transform().parent();
    Layout(parent ? ChildLayoutArea(*parent) : Area{});
}

void UIRect::Layout(const Area& parentRect) {
    const Vector2 parentSize{parentRect.width, parentRect.height};
    // Stretched anchors make sizeDelta a margin: anchors 0 to 1 in a parent 800 wide with
    // sizeDelta -40 give 760. With equal anchors the size is sizeDelta alone.
    const Vector2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    // Where the pivot sits when the anchored position is zero, in the parent's local space.
    const Vector2 reference = parentRect.min() + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);

    const Vector3 local = transform().localPosition();
    // Exact comparison works because the value was stored unchanged by the last layout. Before the
    // first layout it proves nothing, hence hasLaidOut below: the anchored position then overrides
    // the Transform.
    const bool transformMoved = Vector2(local) != writtenLocalPosition;
    const bool fieldChanged = anchoredPosition != writtenAnchoredPosition;
    // A tween or SetParent moved the Transform: keep it where it was put. A change to the
    // anchored position itself wins over that.
    if (hasLaidOut && transformMoved && !fieldChanged) anchoredPosition = Vector2(local) - reference;

    const Vector2 placed = reference + anchoredPosition;
    transform().SetLocalPosition({placed, local.z});
    writtenLocalPosition = placed;
    writtenAnchoredPosition = anchoredPosition;
    hasLaidOut = true;
    // The origin is the pivot: pivot (0.5, 0) and size 200 by 50 give x -100, y 0.
    laidOut = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Overwrites whatever the scene set in these fields. A 1920 by 1080 screen at scale factor 2
// becomes 960 by 540 canvas units, which the local scale brings back to full pixels.
void UIRect::LayoutAsCanvas(Vector2 screenSize, float scaleFactor) {
    anchorMin = anchorMax = {0, 0};
    pivot = {0.5f, 0.5f};
    anchoredPosition = screenSize * 0.5f;
    sizeDelta = screenSize / scaleFactor;
    transform().SetLocalPosition({anchoredPosition, 0});
    transform().SetLocalRotation(IdentityRotation());
    transform().SetLocalScale({scaleFactor, scaleFactor, 1});
    writtenLocalPosition = writtenAnchoredPosition = anchoredPosition;
    hasLaidOut = true;
    laidOut = {-sizeDelta.x * 0.5f, -sizeDelta.y * 0.5f, sizeDelta.x, sizeDelta.y};
}

UIRect::Area UIRect::rect() {
    UpdateLayout();
    return laidOut;
}

std::array<Vector2, 4> UIRect::GetScreenCorners() {
    const Area area = rect();
    const glm::mat4 toScreen = transform().localToWorldMatrix();
    const Vector2 local[4] = {{area.x, area.y}, {area.x, area.y + area.height},
                              {area.x + area.width, area.y + area.height}, {area.x + area.width, area.y}};
    std::array<Vector2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = Vector2(toScreen * Vector4(local[i], 0, 1));
    return corners;
}

Vector2 UIRect::ScreenPosition() {
    UpdateLayout();
    return Vector2(transform().position());
}

Vector2 UIRect::ScreenCenter() {
    const Area area = rect();
    return Vector2(transform().localToWorldMatrix() * Vector4(area.center(), 0, 1));
}

// Keeps climbing after a match, so with nested canvases the outermost one is returned.
Canvas* UIRect::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* at = &transform(); at; at = at->parent())
        if (Canvas* here = ui::FindExact<Canvas>(at->object())) found = here;
    return found;
}

}  // namespace engine

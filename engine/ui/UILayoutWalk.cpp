/*
 * Walks a canvas's tree depth first with two functions that call each other: Report handles one
 * object and calls Visit for each child, and Visit lays that child out and passes it back to
 * Report. Matrix, area and group state travel down as arguments, so siblings cannot affect one
 * another. The walk starts from the root's stored laidOut and does not place the root itself.
 */
#include "engine/ui/UILayoutWalk.h"

#include "engine/ui/UIComponents.h"

namespace engine {
namespace {

// Translation, rotation and scale composed directly: three matrix products per element were most
// of the pass.
glm::mat4 LocalMatrix(const Transform& transform) {
    const glm::mat3 rotation = glm::mat3_cast(transform.localRotation());
    const Vector3 scale = transform.localScale();
    // Scale multiplies the rotation's columns, so it acts before the turn: at scale 2, unrotated,
    // position (10, 20), local (5, 0) lands on (20, 20).
    return glm::mat4(Vector4(rotation[0] * scale.x, 0), Vector4(rotation[1] * scale.y, 0),
                     Vector4(rotation[2] * scale.z, 0), Vector4(transform.localPosition(), 1));
}

}  // namespace

void UILayoutWalk::Run(Canvas& canvas, const Visitor& visit) {
    UIRect& root = canvas.rect();
    Report(canvas.object(), canvas.transform().localToWorldMatrix(), root.laidOut, {}, &visit);
}

void UILayoutWalk::Layout(Canvas& canvas) {
    UIRect& root = canvas.rect();
    Report(canvas.object(), glm::mat4(1), root.laidOut, {}, nullptr);
}

void UILayoutWalk::Visit(SceneObject& object, const glm::mat4& parentToScreen, const UIRect::Area& parentArea,
                         CanvasGroup::Cascade groups, const Visitor* visit) {
    if (!object.activeSelf()) return;
    UIRect::Area area = parentArea;
    if (UIRect* rect = ui::FindExact<UIRect>(object)) {
        // Must come before LocalMatrix below, which reads the local position that Layout writes.
        rect->Layout(parentArea);
        area = rect->laidOut;
    }
    Report(object, visit ? parentToScreen * LocalMatrix(object.transform()) : parentToScreen, area, groups, visit);
}

void UILayoutWalk::Report(SceneObject& object, const glm::mat4& toScreen, const UIRect::Area& area,
                          CanvasGroup::Cascade groups, const Visitor* visit) {
    // The cascade is this call's own copy, so Apply reaches this object and its subtree only.
    if (const CanvasGroup* group = ui::FindExact<CanvasGroup>(object)) groups.Apply(*group);
    if (Slider* slider = ui::FindExact<Slider>(object); slider && slider->isActiveAndEnabled()) slider->UpdateVisuals();
    if (visit) (*visit)(UINode{object, toScreen, area, groups});
    for (Transform* child : object.transform().Children()) Visit(child->object(), toScreen, area, groups, visit);
}

}  // namespace engine

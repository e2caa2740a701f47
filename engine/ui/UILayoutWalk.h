#pragma once
// One pass over a canvas's tree in draw order (parents before children, siblings in order): lays
// every element out and, when asked, reports it with what drawing and hit testing need. Inactive
// objects and their subtrees are skipped. Sliders move their fill and handle before those are
// laid out.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRect.h"

#include <functional>

namespace engine {

class Canvas;
class SceneObject;

struct UINode {
    SceneObject& object;
    const glm::mat4& toScreen;   // the element's local space to screen pixels
    const UIRect::Area& area;    // its rectangle in local space (an object without a UIRect: its parent's)
    const CanvasGroup::Cascade& groups;
};

class UILayoutWalk {
public:
    using Visitor = std::function<void(const UINode&)>;
    static void Run(Canvas& canvas, const Visitor& visit);
    // Layout only: no screen matrices, nothing reported.
    static void Layout(Canvas& canvas);

private:
    static void Visit(SceneObject& object, const glm::mat4& parentToScreen, const UIRect::Area& parentArea,
                      CanvasGroup::Cascade groups, const Visitor* visit);
    static void Report(SceneObject& object, const glm::mat4& toScreen, const UIRect::Area& area,
                       CanvasGroup::Cascade groups, const Visitor* visit);
};

}  // namespace engine
